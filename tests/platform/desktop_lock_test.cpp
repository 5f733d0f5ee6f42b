#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/storage/files.h"
#include "platform/folder_lock.h"
#include "platform/sdl/folders.h"
#include "support/temporary_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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

/// The driver, playing on a home until it is killed, as the system's task manager ends a program.
class PlayingDriver {
 public:
  PlayingDriver(const std::string& home, const std::string& script) {
    const std::filesystem::path driver = engine::file_path(program_folder()) / "pemma-drive";
#ifdef _WIN32
    std::wstring line = L"\"" + driver.wstring() + L".exe\" --home \"" + engine::file_path(home).wstring() + L"\" \"" +
                        engine::file_path(script).wstring() + L"\"";
    STARTUPINFOW start{.cb = sizeof(STARTUPINFOW)};
    // With no console, for which wine would start a helper that outlives the test.
    started_ = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, &start,
                              &child_) != 0;
#else
    const std::string program = driver.string();
    std::vector<std::string> words{program, "--home", home, script};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    started_ = posix_spawn(&child_, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0;
#endif
  }
  PlayingDriver(const PlayingDriver&) = delete;
  PlayingDriver& operator=(const PlayingDriver&) = delete;
  ~PlayingDriver() { kill(); }

  bool started() const { return started_; }

  /// True when it was still playing.
  bool kill() {
    if (!std::exchange(started_, false)) return false;
#ifdef _WIN32
    constexpr UINT killed = 137;
    TerminateProcess(child_.hProcess, killed);
    WaitForSingleObject(child_.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(child_.hProcess, &status);
    CloseHandle(child_.hThread);
    CloseHandle(child_.hProcess);
    return status == killed;
#else
    ::kill(child_, SIGKILL);
    int status = 0;
    waitpid(child_, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
#endif
  }

 private:
  bool started_ = false;
#ifdef _WIN32
  PROCESS_INFORMATION child_{};
#else
  pid_t child_ = -1;
#endif
};

TEST(FolderLock, AGameThatWasKilledKeepsNoLaterOneOut) {
  const TemporaryFolder home;
  const TemporaryFolder scripts;
  const std::string script = scripts.path() + "/play.play";
  std::ofstream(engine::file_path(script)) << "wait 100000000\n";
  for (int kill = 0; kill < 2; ++kill) {
    SCOPED_TRACE(kill);
    std::filesystem::remove(engine::file_path(home.path() + "/pmzl.ini"));
    PlayingDriver game(home.path(), script);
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
