#include "platform/desktop/programs.h"

// Each of these takes what those before it declare.
// clang-format off
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
#include <shellapi.h>
// clang-format on

namespace platform {
namespace {

std::wstring widened(std::string_view utf8) {
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

/// One word of a command line, written so that the started program reads it back as it was.
std::wstring quoted(std::wstring_view word) {
  if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring_view::npos) return std::wstring(word);
  std::wstring line = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t letter : word) {
    if (letter == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are doubled only before a quote, which is escaped itself.
    line.append(letter == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    line.push_back(letter);
    backslashes = 0;
  }
  line.append(2 * backslashes, L'\\');
  line.push_back(L'"');
  return line;
}

}  // namespace

/// Nothing waits for a started program, so nothing of it is kept.
struct InstalledPrograms::Children {};

InstalledPrograms::InstalledPrograms() : children_(std::make_unique<Children>()) {}

InstalledPrograms::~InstalledPrograms() = default;

bool InstalledPrograms::start(std::vector<std::string> words) {
  std::wstring line;
  for (const std::string& word : words) line += (line.empty() ? L"" : L" ") + quoted(widened(word));
  STARTUPINFOW start{.cb = sizeof(STARTUPINFOW)};
  PROCESS_INFORMATION started{};
  // It inherits none of the game's handles and has no console of its own.
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, &start,
                        &started))
    return false;
  ::CloseHandle(started.hThread);
  ::CloseHandle(started.hProcess);
  return true;
}

/// Through the shell, which knows the user's browser, mail program and picture viewer.
bool InstalledPrograms::open(std::string_view address) {
  const auto result = reinterpret_cast<INT_PTR>(
      ::ShellExecuteW(nullptr, L"open", widened(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

bool has_network() {
  ULONG size = 16384;
  std::vector<std::byte> buffer;
  ULONG result = ERROR_BUFFER_OVERFLOW;
  for (int tries = 0; tries < 3 && result == ERROR_BUFFER_OVERFLOW; ++tries) {
    buffer.resize(size);
    result =
        ::GetAdaptersAddresses(AF_UNSPEC, GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER,
                               nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
  }
  if (result != NO_ERROR) return false;
  for (auto* link = reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(buffer.data()); link != nullptr; link = link->Next)
    if (link->IfType != IF_TYPE_SOFTWARE_LOOPBACK && link->OperStatus == IfOperStatusUp &&
        link->FirstUnicastAddress != nullptr)
      return true;
  return false;
}

}  // namespace platform
