#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <system_error>
#include <utility>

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

/// Where a file or a folder lies on the disk, through links; nothing where it is not there.
std::optional<std::pair<dev_t, ino_t>> place_of(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return std::pair(status.st_dev, status.st_ino);
}

/// The folder that holds the file the save leads to, where the save is a link and that folder is another; else none.
std::filesystem::path linked_folder(const std::filesystem::path& folder, std::string_view save_name) {
  if (save_name.empty()) return {};
  const std::filesystem::path save = folder / engine::file_path(save_name);
  std::error_code failure;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(save, failure))) return {};
  std::filesystem::path linked = engine::followed(save).parent_path();
  const auto place = place_of(linked);
  return place && place == place_of(folder) ? std::filesystem::path() : linked;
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
  // One at a time, always in one order, and none after one that another game holds. Of the two folders, the one that
  // lies first on the disk is locked first, by every game, so that two games whose saves lead each into the other's
  // folder never hold one each.
  linked_first_ = !linked.empty() && place_of(linked) < place_of(path);
  int on_folder = -1;
  int on_linked = -1;
  int on_file = -1;
  Outcome folder_outcome = Outcome::none;
  Outcome linked_outcome = Outcome::none;
  Outcome file_outcome = Outcome::none;
  const auto take_folder = [&] {
    on_folder = open_folder(path);
    folder_outcome = lock(on_folder);
    return folder_outcome != Outcome::taken;
  };
  const auto take_linked = [&] {
    if (!linked.empty()) {
      on_linked = open_folder(linked);
      linked_outcome = lock(on_linked);
    }
    return linked_outcome != Outcome::taken;
  };
  if (linked_first_ ? take_linked() && take_folder() : take_folder() && take_linked()) {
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
  std::intptr_t* const first = linked_first_ ? &on_linked_ : &on_folder_;
  std::intptr_t* const second = linked_first_ ? &on_folder_ : &on_linked_;
  for (std::intptr_t* handle : {&on_file_, second, first}) {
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
