#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

/// A lock on the folder of the saved game, held by one game at a time, so that two copies of it never write the same
/// save over each other's. It is a file in that folder; the system lets go of it when the game ends, however it ends,
/// so a game that was killed keeps no later one out.
class FolderLock {
 public:
  static constexpr std::string_view file_name = "pmzl.lock";

  enum class State {
    held,     ///< by this game, until it ends
    taken,    ///< by another game that is running
    missing,  ///< no lock can be had here (no folder, or a disk that keeps no locks), and none is held
  };

  /// Tries to take the lock of the folder, whose path is in UTF-8, at once.
  explicit FolderLock(std::string_view folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  State state() const { return state_; }

 private:
  std::intptr_t file_ = -1;  ///< what the system holds the lock by
  State state_ = State::missing;
};

}  // namespace platform
