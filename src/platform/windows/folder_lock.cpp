#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/storage/files.h"
#include "platform/folder_lock.h"

namespace platform {
namespace {

/// How long a lock is waited for. Windows lets go of a killed program's locks soon after it ends, not at once.
constexpr auto patience = std::chrono::milliseconds(1500);
constexpr auto between_tries = std::chrono::milliseconds(50);

enum class Outcome { held, taken, none, refused };

/// The text that a call writes into the room it is given, given more room where that is too small; empty when it fails.
std::wstring written(const std::function<DWORD(wchar_t*, DWORD)>& write) {
  std::wstring text(MAX_PATH, L'\0');
  DWORD length = write(text.data(), static_cast<DWORD>(text.size()));
  if (length >= text.size()) {
    text.resize(length);
    length = write(text.data(), static_cast<DWORD>(text.size()));
  }
  text.resize(length < text.size() ? length : 0);
  return text;
}

/// The name that the system keeps for the folder while a game holds it. It is the folder's whole path, as Windows
/// compares paths, with no regard to case, so that no file in the folder nor the folder's own rights can stand in its
/// way; it lives in the session of the one who plays.
std::wstring name_for(const std::filesystem::path& folder) {
  std::wstring path =
      written([&](wchar_t* room, DWORD size) { return ::GetFullPathNameW(folder.c_str(), size, room, nullptr); });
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

/// The path of a file or a folder as the system finds it through every link on the way, in long names; or nothing
/// where it is not there.
std::filesystem::path final_path(const std::filesystem::path& named) {
  const HANDLE file = ::CreateFileW(named.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::wstring path = written(
      [&](wchar_t* room, DWORD size) { return ::GetFinalPathNameByHandleW(file, room, size, VOLUME_NAME_DOS); });
  ::CloseHandle(file);
  // The system's own form of a path, \\?\C:\... or \\?\UNC\server\..., as a person writes it.
  if (path.starts_with(L"\\\\?\\UNC\\"))
    path.replace(0, 8, L"\\\\");
  else if (path.starts_with(L"\\\\?\\"))
    path.erase(0, 4);
  return path;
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

/// A lock that another game holds is waited for, as Windows may not have let go of a killed game's yet.
Outcome patiently(const std::function<Outcome()>& hold) {
  const auto give_up = std::chrono::steady_clock::now() + patience;
  Outcome outcome = hold();
  while (outcome == Outcome::taken && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(between_tries);
    outcome = hold();
  }
  return outcome;
}

}  // namespace

// The handles are not inherited by the programs that the game starts; each lock ends with the last of its handles.
FolderLock::FolderLock(std::string_view folder, std::string_view save_name) : folder_(folder), save_name_(save_name) {
  take();
}

void FolderLock::take() {
  const std::filesystem::path path = engine::file_path(folder_);
  std::error_code failure;
  if (!std::filesystem::is_directory(path, failure)) return;
  // The folder as the system finds it, so that another path to it, through a link or in short names, is the same.
  const std::filesystem::path found = final_path(path);
  const std::wstring name = name_for(found.empty() ? path : found);
  std::wstring linked_name;
  if (!save_name_.empty()) {
    const std::filesystem::path save = final_path(path / engine::file_path(save_name_));
    if (!save.empty()) linked_name = name_for(save.parent_path());
  }
  if (linked_name == name) linked_name.clear();
  // One at a time, always in one order, and none after one that another game holds. Of the two names, the first in
  // the order of their letters is held first, by every game, so that two games whose saves lead each into the other's
  // folder never hold one each.
  linked_first_ = !linked_name.empty() && linked_name < name;
  HANDLE on_folder = nullptr;
  HANDLE on_linked = nullptr;
  HANDLE on_file = nullptr;
  Outcome by_name = Outcome::none;
  Outcome by_link = Outcome::none;
  Outcome by_file = Outcome::none;
  const auto take_name = [&] {
    by_name = patiently([&] { return hold_name(name, on_folder); });
    return by_name != Outcome::taken;
  };
  const auto take_link = [&] {
    if (!linked_name.empty()) by_link = patiently([&] { return hold_name(linked_name, on_linked); });
    return by_link != Outcome::taken;
  };
  if (linked_first_ ? take_link() && take_name() : take_name() && take_link())
    by_file = patiently([&] { return hold_file(path / file_name, on_file); });
  on_folder_ = reinterpret_cast<std::intptr_t>(on_folder);
  on_linked_ = reinterpret_cast<std::intptr_t>(on_linked);
  on_file_ = reinterpret_cast<std::intptr_t>(on_file);
  const bool taken = by_name == Outcome::taken || by_link == Outcome::taken || by_file == Outcome::taken;
  state_ = taken ? State::taken : by_name == Outcome::held || by_file == Outcome::held ? State::held : State::missing;
  refused_ = state_ == State::missing && by_file == Outcome::refused;
  if (state_ != State::held) let_go();
}

FolderLock::~FolderLock() { let_go(); }

/// The last taken first, so that a game started as this one ends finds the others free once it has the first.
void FolderLock::let_go() {
  std::intptr_t* const first = linked_first_ ? &on_linked_ : &on_folder_;
  std::intptr_t* const second = linked_first_ ? &on_folder_ : &on_linked_;
  for (std::intptr_t* handle : {&on_file_, second, first}) {
    if (*handle != 0 && *handle != -1) ::CloseHandle(reinterpret_cast<HANDLE>(*handle));
    *handle = -1;
  }
}

// The name lives apart from the folder, so that a folder removed and made again while she plays is still this game's.
FolderLock::State FolderLock::as_now() { return state_; }

}  // namespace platform
