#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/sdl/folders.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

#ifndef _WIN32
/// Sets a variable of the environment for as long as it lives.
class Setting {
 public:
  Setting(const char* name, const char* value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    if (value != nullptr)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;
  ~Setting() {
    if (was_)
      ::setenv(name_, was_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> was_;
};

/// The desktop's rules take a data folder only from an absolute path, so a launch from any folder plays one save.
TEST(HomeFolder, IsWhereTheDesktopKeepsDataAndARelativeOneIsIgnored) {
  const TemporaryFolder home;
  const std::string given = home.path() + "/given";
  const std::string usual = home.path() + "/.local/share/pemma-zindle/";
  const struct {
    const char* data_home;
    std::string folder;
  } cases[]{{nullptr, usual},
            {"", usual},
            {"relative/share", usual},
            {"./share", usual},
            {given.c_str(), given + "/pemma-zindle/"}};
  const Setting home_is("HOME", home.path().c_str());
  const std::filesystem::path working = std::filesystem::current_path();
  std::filesystem::current_path(home.path());
  for (const auto& [data_home, folder] : cases) {
    SCOPED_TRACE(data_home != nullptr ? data_home : "not set");
    const Setting data_is("XDG_DATA_HOME", data_home);
    EXPECT_EQ(home_folder(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
  }
  EXPECT_FALSE(std::filesystem::exists("relative")) << "made in the working folder";
  std::filesystem::current_path(working);
}
#endif

}  // namespace
}  // namespace platform
