#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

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

FolderLock::State state_of(Outcome folder, Outcome file) {
  using State = FolderLock::State;
  if (folder == Outcome::taken || file == Outcome::taken) return State::taken;
  return folder == Outcome::held || file == Outcome::held ? State::held : State::missing;
}

}  // namespace

FolderLock::FolderLock(std::string_view folder) : folder_(folder) { take(); }

void FolderLock::take() {
  const std::filesystem::path path = engine::file_path(folder_);
  int on_folder = open_folder(path);
  int on_file = open_lock_file(path / file_name);
  const Outcome folder_outcome = lock(on_folder);
  const Outcome file_outcome = lock(on_file);
  on_folder_ = on_folder;
  on_file_ = on_file;
  state_ = state_of(folder_outcome, file_outcome);
  refused_ = state_ == State::missing && (folder_outcome == Outcome::refused || file_outcome == Outcome::refused);
  if (state_ != State::held) let_go();
}

FolderLock::~FolderLock() { let_go(); }

void FolderLock::let_go() {
  for (std::intptr_t* handle : {&on_folder_, &on_file_}) {
    if (*handle >= 0) ::close(static_cast<int>(*handle));
    *handle = -1;
  }
}

FolderLock::State FolderLock::as_now() {
  const std::filesystem::path path = engine::file_path(folder_);
  const Outcome on_folder = keep(on_folder_, path, true, open_folder);
  const Outcome on_file = keep(on_file_, path / file_name, false, open_lock_file);
  return state_of(on_folder, on_file);
}

}  // namespace platform
