// window-icons: asks the game's open window which icons Windows shows for it, and prints their pixels.
//
// Wine answers another program's WM_GETICON with no icon, and lets it read no class of another program, so the asking
// is done in the game itself: window-icons-hook.dll, beside this program, is hooked onto the game window's thread,
// and writes what it finds beside itself. For each of the small icon (the title bar) and the big one (Alt+Tab), there
// is a line `NAME WIDTH HEIGHT`, then a row of RRGGBBAA for each line of pixels: first the icon's own image, as
// `small` or `big`, then how the system draws it at the size it shows it, on white, as `small-shown` or `big-shown`.
// It ends with 1, saying why, where the game has no window, the window no icon, or the hook no answer.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

int fail(const char* why) {
  std::fprintf(stderr, "window-icons: %s\n", why);
  return 1;
}

std::wstring beside_me(const wchar_t* name) {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return path.replace(path.find_last_of(L'\\') + 1, std::wstring::npos, name);
}

}  // namespace

int main() {
  HWND window = FindWindowW(L"SDL_app", L"Pemma Zindle");
  if (!window) return fail("the game has no window open");
  const std::wstring answer = beside_me(L"window-icons.txt");
  DeleteFileW(answer.c_str());
  HMODULE hook = LoadLibraryW(beside_me(L"window-icons-hook.dll").c_str());
  if (!hook) return fail("there is no window-icons-hook.dll beside it");
  auto* proc = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(hook, "window_icons_hook")));
  HHOOK hooked =
      proc ? SetWindowsHookExW(WH_GETMESSAGE, proc, hook, GetWindowThreadProcessId(window, nullptr)) : nullptr;
  if (!hooked) return fail("the game's window could not be hooked");
  std::FILE* in = nullptr;
  for (int tries = 0; tries < 300 && !in; ++tries) {
    PostMessageW(window, WM_NULL, 0, 0);
    Sleep(100);
    in = _wfopen(answer.c_str(), L"r");
  }
  UnhookWindowsHookEx(hooked);
  if (!in) return fail("the game did not answer in 30 seconds");
  bool failed = false;
  char line[4096];
  while (std::fgets(line, sizeof line, in)) {
    if (std::string(line).starts_with("error ")) {
      failed = true;
      std::fprintf(stderr, "window-icons: %s", line + 6);
    } else {
      std::fputs(line, stdout);
    }
  }
  std::fclose(in);
  return failed ? 1 : 0;
}
