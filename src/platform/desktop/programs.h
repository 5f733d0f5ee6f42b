#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Starts other programs of the desktop.
class Programs {
 public:
  virtual ~Programs() = default;
  /// Takes the program's name and its arguments, and does not wait for it. False when it could not be started.
  virtual bool start(std::vector<std::string> words) = 0;
  /// Opens an address or a file in the program that the user chose for it. False when there is none.
  virtual bool open(std::string_view address) = 0;
};

/// The programs on the search path. No shell is involved, and what is started may outlive the game.
class InstalledPrograms : public Programs {
 public:
  InstalledPrograms();
  InstalledPrograms(const InstalledPrograms&) = delete;
  InstalledPrograms& operator=(const InstalledPrograms&) = delete;
  ~InstalledPrograms() override;

  bool start(std::vector<std::string> words) override;
  bool open(std::string_view address) override;

 private:
  /// The programs started, as the system knows them.
  struct Children;

  std::unique_ptr<Children> children_;
};

/// Whether any network link other than the computer's own is up.
bool has_network();

}  // namespace platform
