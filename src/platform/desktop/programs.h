#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

/// Starts other programs of the desktop.
class Programs {
 public:
  virtual ~Programs() = default;
  /// Takes the program's name and its arguments, and does not wait for it. False when it could not be started.
  virtual bool start(std::vector<std::string> words) = 0;
};

/// The programs on the search path. No shell is involved, and what is started may outlive the game.
class InstalledPrograms : public Programs {
 public:
  bool start(std::vector<std::string> words) override;

 private:
  std::vector<pid_t> children_;
};

}  // namespace platform
