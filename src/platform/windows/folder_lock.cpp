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

enum class Outcome { held, taken, none, refused };

/// The name that the system keeps for the folder while a game holds it. It is the folder's whole path, as Windows
/// compares paths, with no regard to case, so that no file in the folder nor the folder's own rights can stand in its
/// way; it lives in the session of the one who plays.
std::wstring name_for(const std::filesystem::path& folder) {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = ::GetFullPathNameW(folder.c_str(), static_cast<DWORD>(path.size()), path.data(), nullptr);
  if (length >= path.size()) {
    path.resize(length);
    length = ::GetFullPathNameW(folder.c_str(), static_cast<DWORD>(path.size()), path.data(), nullptr);
  }
  path.resize(length < path.size() ? length : 0);
  if (path.empty()) path = folder.wstring();
  while (path.size() > 1 && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
  ::CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
  // A name holds no backslash, and has a length of its own: the path goes into it as a number.
  std::uint64_t hash = 14695981039346656037ull;
  for (const wchar_t letter : path) hash = (hash ^ static_cast<std::uint64_t>(letter)) * 1099511628211ull;
  wchar_t name[64];
  ::wsprintfW(name, L"Local\\pemma-zindle-save-%08lx%08lx", static_cast<unsigned long>(hash >> 32),
              static_cast<unsigned long>(hash & 0xffffffffu));
  return name;
}

Outcome hold_name(const std::wstring& name, HANDLE& held) {
  held = ::CreateMutexW(nullptr, FALSE, name.c_str());
  if (held == nullptr) return Outcome::none;
  if (::GetLastError() != ERROR_ALREADY_EXISTS) return Outcome::held;
  ::CloseHandle(held);
  held = nullptr;
  return Outcome::taken;
}

/// The lock file as older games of this save lock it; whatever stands in its way is passed over.
Outcome hold_file(const std::filesystem::path& path, HANDLE& held) {
  held =
      ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (held == INVALID_HANDLE_VALUE) {
    held = nullptr;
    return Outcome::none;
  }
  OVERLAPPED whole_file{};
  if (::LockFileEx(held, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole_file) != 0)
    return Outcome::held;
  // Any other answer is a lock that the system would not give, as on a disk that keeps none.
  const bool by_another = ::GetLastError() == ERROR_LOCK_VIOLATION;
  ::CloseHandle(held);
  held = nullptr;
  return by_another ? Outcome::taken : Outcome::refused;
}

}  // namespace

// The handles are not inherited by the programs that the game starts; each lock ends with the last of its handles.
FolderLock::FolderLock(std::string_view folder) : folder_(folder) { take(); }

void FolderLock::take() {
  const std::filesystem::path path = engine::file_path(folder_);
  std::error_code failure;
  if (!std::filesystem::is_directory(path, failure)) return;
  const std::wstring name = name_for(path);
  const auto give_up = std::chrono::steady_clock::now() + patience;
  for (;;) {
    HANDLE on_folder = nullptr;
    HANDLE on_file = nullptr;
    const Outcome by_name = hold_name(name, on_folder);
    const Outcome by_file = hold_file(path / file_name, on_file);
    on_folder_ = reinterpret_cast<std::intptr_t>(on_folder);
    on_file_ = reinterpret_cast<std::intptr_t>(on_file);
    const bool taken = by_name == Outcome::taken || by_file == Outcome::taken;
    state_ = taken ? State::taken : by_name == Outcome::held || by_file == Outcome::held ? State::held : State::missing;
    refused_ = state_ == State::missing && by_file == Outcome::refused;
    if (state_ == State::held) return;
    let_go();
    if (!taken || std::chrono::steady_clock::now() >= give_up) return;
    std::this_thread::sleep_for(between_tries);
  }
}

FolderLock::~FolderLock() { let_go(); }

void FolderLock::let_go() {
  for (std::intptr_t* handle : {&on_folder_, &on_file_}) {
    if (*handle != 0 && *handle != -1) ::CloseHandle(reinterpret_cast<HANDLE>(*handle));
    *handle = -1;
  }
}

// The name lives apart from the folder, so that a folder removed and made again while she plays is still this game's.
FolderLock::State FolderLock::as_now() { return state_; }

}  // namespace platform
