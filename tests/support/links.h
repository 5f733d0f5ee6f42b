#pragma once

#ifdef _WIN32
#include <windows.h>

#include <chrono>
#include <thread>
#endif

#include <filesystem>
#include <string>

/// A link at `at` to `target`, which is there, as the system makes one; false where none can be made here.
/// Wine makes no link of its own, and stands for the Linux ones that a Windows program sees as the files they lead to:
/// there it is one of those, made by Linux's own program.
inline bool made_link(const std::string& target, const std::filesystem::path& at) {
  namespace fs = std::filesystem;
#ifdef _WIN32
  const std::wstring to = fs::path(target).make_preferred().wstring();
  // Wine's call says that it made one, and makes nothing.
  if (::CreateSymbolicLinkW(at.c_str(), to.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0 &&
      fs::exists(at))
    return true;
  using UnixName = char* (*)(const wchar_t*);
  const auto unix_name = reinterpret_cast<UnixName>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  char* name = unix_name != nullptr ? unix_name(at.c_str()) : nullptr;
  if (name == nullptr) return false;
  // The tests' paths hold no spaces.
  std::wstring command = L"Z:\\bin\\ln -s " + fs::path(target).wstring() + L" " + fs::path(name).wstring();
  ::HeapFree(::GetProcessHeap(), 0, name);
  STARTUPINFOW start{.cb = sizeof(STARTUPINFOW)};
  PROCESS_INFORMATION started{};
  if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &started) == 0)
    return false;
  ::CloseHandle(started.hProcess);
  ::CloseHandle(started.hThread);
  // Wine does not wait for a Linux program.
  for (int look = 0; look < 100 && !fs::exists(at); ++look) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return fs::exists(at);
#else
  fs::create_symlink(target, at);
  return true;
#endif
}
