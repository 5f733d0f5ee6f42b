#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/storage/files.h"
#include "platform/folder_lock.h"
#include "support/driver_process.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

using State = FolderLock::State;

TEST(FolderLock, IsHeldByOneGameAtATimeAndOnlyOnItsOwnFolder) {
  const TemporaryFolder home;
  const TemporaryFolder another;
  {
    const FolderLock first(home.path());
    EXPECT_EQ(first.state(), State::held);
    EXPECT_EQ(FolderLock(home.path()).state(), State::taken);
    EXPECT_EQ(FolderLock(another.path()).state(), State::held);
  }
  EXPECT_EQ(FolderLock(home.path()).state(), State::held) << "not let go as the first game ended";
  EXPECT_EQ(FolderLock(home.path() + "/no such folder").state(), State::missing);
}

TEST(FolderLock, AGameThatWasKilledKeepsNoLaterOneOut) {
  const TemporaryFolder home;
  const TemporaryFolder scripts;
  const std::string script = scripts.path() + "/play.play";
  std::ofstream(engine::file_path(script)) << "wait 100000000\n";
  for (int kill = 0; kill < 2; ++kill) {
    SCOPED_TRACE(kill);
    std::filesystem::remove(engine::file_path(home.path() + "/pmzl.ini"));
    DriverProcess game({"--home", home.path(), script});
    ASSERT_TRUE(game.started());
    // Its first store comes once the lock is its own.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(engine::file_path(home.path() + "/pmzl.ini"))) {
      ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "the game did not start";
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(FolderLock(home.path()).state(), State::taken);
    ASSERT_TRUE(game.kill()) << "it ended before it was killed";
    EXPECT_EQ(FolderLock(home.path()).state(), State::held);
  }
}

}  // namespace
}  // namespace platform
