#include "platform/folder_lock.h"

#include <filesystem>
#include <system_error>

#include "engine/storage/files.h"

namespace platform {

bool FolderLock::renew() {
  if (state_ == State::taken) return false;
  std::error_code failure;
  if (std::filesystem::status(engine::file_path(folder_), failure).type() == std::filesystem::file_type::not_found)
    return true;
  // A folder that could not be locked as the game started, not there yet or not writable then, is locked before
  // anything is first written in it; where it still cannot be, nothing is.
  if (state_ == State::missing) {
    take();
    return state_ == State::held;
  }
  const State now = as_now();
  if (now != State::taken) return now == State::held;
  state_ = State::taken;
  let_go();
  return false;
}

}  // namespace platform
