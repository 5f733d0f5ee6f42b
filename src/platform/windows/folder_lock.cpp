#include <windows.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/storage/files.h"
#include "platform/folder_lock.h"

namespace platform {
namespace {

/// How long a lock is waited for. Windows lets go of a killed program's locks soon after it ends, not at once.
constexpr auto patience = std::chrono::milliseconds(1500);
constexpr auto between_tries = std::chrono::milliseconds(50);

bool lock(HANDLE file) {
  OVERLAPPED whole_file{};
  return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole_file) != 0;
}

}  // namespace

// The handle is not inherited by the programs that the game starts; the lock ends with the last of it.
FolderLock::FolderLock(std::string_view folder) {
  const std::filesystem::path path = engine::file_path(folder) / file_name;
  const HANDLE file =
      ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const auto give_up = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (lock(file)) {
      file_ = reinterpret_cast<std::intptr_t>(file);
      state_ = State::held;
      return;
    }
    const bool by_another = ::GetLastError() == ERROR_LOCK_VIOLATION;
    if (!by_another || std::chrono::steady_clock::now() >= give_up) {
      state_ = by_another ? State::taken : State::missing;
      break;
    }
    std::this_thread::sleep_for(between_tries);
  }
  ::CloseHandle(file);
}

FolderLock::~FolderLock() {
  if (file_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(file_));
}

}  // namespace platform
