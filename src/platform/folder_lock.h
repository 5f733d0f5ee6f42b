#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// A lock on the folder of the saved game, held by one game at a time, so that two copies of it never write the same
/// save over each other's. Nothing that lies in the folder can defeat it: on Linux it is the folder itself that is
/// locked, on Windows a name that the system keeps for the folder's path as it finds the folder through any links. The
/// file `pmzl.lock` in the folder is locked as well, which is what older games of this save look for, and what stands
/// in for the folder on a disk that cannot lock a folder. Where the save is a link, the folder that holds the file it
/// leads to is locked too, as a game there locks it, so that two games whose saves lead to one file are never open at
/// once. The locks are taken one at a time, always in the same order, and none after one that another game holds: of
/// two games started at the same instant, one plays. The system lets go of them when the game ends,
/// however it ends, so a game that was killed keeps no later one out.
class FolderLock {
 public:
  static constexpr std::string_view file_name = "pmzl.lock";

  enum class State {
    held,     ///< by this game, until it ends
    taken,    ///< by another game that is running
    missing,  ///< no lock can be had here (no folder, or a disk that keeps no locks), and none is held
  };

  /// Tries to take the lock of the folder, whose path is in UTF-8, and of the folder that the save there leads to,
  /// at once.
  explicit FolderLock(std::string_view folder, std::string_view save_name = {});
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  State state() const { return state_; }
  /// Where no lock could be had (`missing`) in a folder that is there: whether the system would not lock what the
  /// game had opened, rather than the game could not open it.
  bool refused() const { return refused_; }

  /// Whether this game may store in the folder as it is now. The folder or the lock file, made again since the lock
  /// was taken (removed while she played), is locked again first; once another game holds it by then, the lock is
  /// `taken` and this game never stores there again. A folder that is not there holds nothing of another game's.
  /// A folder that could not be locked as the game began (`missing`) is locked first, and stored in only once held.
  bool renew();

 private:
  /// Tries to take the lock of the folder as it is now; the state says how that went.
  void take();
  /// The state of the lock held, as the folder is now: what was made again since it was taken is locked again.
  State as_now();
  void let_go();

  std::string folder_;
  std::string save_name_;
  std::intptr_t on_folder_ = -1;  ///< what the system holds the folder's lock by
  std::intptr_t on_linked_ = -1;  ///< and the lock of the folder that the save leads to, where that is another
  std::intptr_t on_file_ = -1;    ///< and the lock file's
  bool linked_first_ = false;     ///< the folder that the save leads to is locked before the save's own
  State state_ = State::missing;
  bool refused_ = false;
};

}  // namespace platform
