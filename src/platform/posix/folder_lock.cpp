#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/storage/files.h"

namespace platform {

// The lock belongs to the open file, so it ends with the process, and a program that the game starts does not
// inherit it.
FolderLock::FolderLock(std::string_view folder) {
  const std::filesystem::path path = engine::file_path(folder) / file_name;
  const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (file < 0) return;
  int locked = 0;
  do {
    locked = ::flock(file, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    file_ = file;
    state_ = State::held;
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::taken : State::missing;
  ::close(file);
}

FolderLock::~FolderLock() {
  if (file_ >= 0) ::close(static_cast<int>(file_));
}

}  // namespace platform
