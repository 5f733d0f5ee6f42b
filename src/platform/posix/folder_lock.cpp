#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "engine/storage/files.h"

namespace platform {
namespace {

enum class Outcome { held, taken, none, refused };

/// Each lock belongs to its open file, so it ends with the process, and a program that the game starts does not
/// inherit it.
int open_folder(const std::filesystem::path& folder) {
  return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
}

/// Whatever lies in the lock file's place, a link, a folder or a file that is root's, is passed over.
int open_lock_file(const std::filesystem::path& file) {
  const int handle = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  struct stat status {};
  if (handle >= 0 && (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode))) {
    ::close(handle);
    return -1;
  }
  return handle;
}

/// Locks what is open as `handle`, and keeps it open only when it is held. `refused` is a lock that the system would
/// not give, as on a disk that keeps none.
Outcome lock(int& handle) {
  if (handle < 0) return Outcome::none;
  int locked = 0;
  do {
    locked = ::flock(handle, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) return Outcome::held;
  const bool by_another = errno == EWOULDBLOCK;
  ::close(handle);
  handle = -1;
  return by_another ? Outcome::taken : Outcome::refused;
}

/// Whether the open file is the one that the path names now, and not one removed since.
bool still_named(int handle, const std::filesystem::path& path, bool through_links) {
  struct stat open {};
  struct stat named {};
  if (handle < 0 || ::fstat(handle, &open) != 0) return false;
  if ((through_links ? ::stat(path.c_str(), &named) : ::lstat(path.c_str(), &named)) != 0) return false;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

/// The lock on what the path names now: the one held, or a new one in the place of one whose file has gone.
Outcome keep(std::intptr_t& held, const std::filesystem::path& path, bool through_links,
             int (*open)(const std::filesystem::path&)) {
  int handle = static_cast<int>(held);
  if (still_named(handle, path, through_links)) return Outcome::held;
  if (handle >= 0) ::close(handle);
  handle = open(path);
  const Outcome outcome = lock(handle);
  held = handle;
  return outcome;
}

bool same_file(const std::filesystem::path& one, const std::filesystem::path& other) {
  struct stat first {};
  struct stat second {};
  return ::stat(one.c_str(), &first) == 0 && ::stat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

/// The folder that holds the file the save leads to, where the save is a link and that folder is another; else none.
std::filesystem::path linked_folder(const std::filesystem::path& folder, std::string_view save_name) {
  if (save_name.empty()) return {};
  const std::filesystem::path save = folder / engine::file_path(save_name);
  std::error_code failure;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(save, failure))) return {};
  std::filesystem::path linked = engine::followed(save).parent_path();
  return same_file(linked, folder) ? std::filesystem::path() : linked;
}

FolderLock::State state_of(std::initializer_list<Outcome> outcomes) {
  using State = FolderLock::State;
  const auto any = [&](Outcome wanted) {
    return std::find(outcomes.begin(), outcomes.end(), wanted) != outcomes.end();
  };
  if (any(Outcome::taken)) return State::taken;
  return any(Outcome::held) ? State::held : State::missing;
}

}  // namespace

FolderLock::FolderLock(std::string_view folder, std::string_view save_name) : folder_(folder), save_name_(save_name) {
  take();
}

void FolderLock::take() {
  const std::filesystem::path path = engine::file_path(folder_);
  const std::filesystem::path linked = linked_folder(path, save_name_);
  // One at a time, always in this order, and none after one that another game holds.
  int on_folder = open_folder(path);
  int on_linked = -1;
  int on_file = -1;
  Outcome linked_outcome = Outcome::none;
  Outcome file_outcome = Outcome::none;
  const Outcome folder_outcome = lock(on_folder);
  if (folder_outcome != Outcome::taken && !linked.empty()) {
    on_linked = open_folder(linked);
    linked_outcome = lock(on_linked);
  }
  if (folder_outcome != Outcome::taken && linked_outcome != Outcome::taken) {
    on_file = open_lock_file(path / file_name);
    file_outcome = lock(on_file);
  }
  on_folder_ = on_folder;
  on_linked_ = on_linked;
  on_file_ = on_file;
  state_ = state_of({folder_outcome, linked_outcome, file_outcome});
  refused_ = state_ == State::missing && (folder_outcome == Outcome::refused || file_outcome == Outcome::refused);
  if (state_ != State::held) let_go();
}

FolderLock::~FolderLock() { let_go(); }

/// The last taken first, so that a game started as this one ends finds the others free once it has the first.
void FolderLock::let_go() {
  for (std::intptr_t* handle : {&on_file_, &on_linked_, &on_folder_}) {
    if (*handle >= 0) ::close(static_cast<int>(*handle));
    *handle = -1;
  }
}

FolderLock::State FolderLock::as_now() {
  const std::filesystem::path path = engine::file_path(folder_);
  const Outcome on_folder = keep(on_folder_, path, true, open_folder);
  if (on_folder == Outcome::taken) return State::taken;
  const std::filesystem::path linked = linked_folder(path, save_name_);
  Outcome on_linked = Outcome::none;
  if (linked.empty() && on_linked_ >= 0) {
    ::close(static_cast<int>(on_linked_));
    on_linked_ = -1;
  } else if (!linked.empty()) {
    on_linked = keep(on_linked_, linked, true, open_folder);
  }
  if (on_linked == Outcome::taken) return State::taken;
  return state_of({on_folder, on_linked, keep(on_file_, path / file_name, false, open_lock_file)});
}

}  // namespace platform
