#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/files.h"
#include "platform/sdl/folders.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

/// The driver program, started beside the tests with these arguments, which plays until it is killed as the system's
/// task manager ends a program.
class DriverProcess {
 public:
  explicit DriverProcess(std::vector<std::string> arguments) {
    const std::filesystem::path driver = engine::file_path(platform::program_folder()) / "pemma-drive";
#ifdef _WIN32
    std::wstring line = L"\"" + driver.wstring() + L".exe\"";
    for (const std::string& argument : arguments) line += L" \"" + engine::file_path(argument).wstring() + L"\"";
    STARTUPINFOW start{.cb = sizeof(STARTUPINFOW)};
    // With no console, for which wine would start a helper that outlives the test and holds its output open.
    const auto start_it = [&] {
      return CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, &start,
                            &child_) != 0;
    };
    // Now and then wine cannot start a program at all, and says so as an internal error (see tools/under-wine): it is
    // started once more.
    started_ = start_it() || (GetLastError() == ERROR_INTERNAL_ERROR && start_it());
#else
    const std::string program = driver.string();
    arguments.insert(arguments.begin(), program);
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    started_ = posix_spawn(&child_, program.c_str(), nullptr, nullptr, words.data(), environ) == 0;
#endif
  }
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;
  ~DriverProcess() { kill(); }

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
