#include "platform/ending.h"

#include <SDL.h>
#include <windows.h>

#include <atomic>
#include <string_view>
#include <thread>

#include "platform/desktop/ending_requests.h"

// Windows tells a program to end through its windows: a logout or a shutdown asks each of them whether the session
// may end, then says that it ends, and ends the program once they have all answered that; taskkill and the taskbar
// close them. A box is a window of its own, which would close as by its button while the game went on, and the game's
// window takes no request while a box is up. So a hidden window of the game's, on a thread of its own, takes them.

namespace platform {
namespace {

/// The game's window was closed while a box was up.
constexpr UINT closed_under_a_box = WM_APP + 1;
/// Longer than the game takes to end and store; past it, the system ends the program all the same.
constexpr DWORD longest_end_ms = 10000;

std::atomic<HWND> listener{nullptr};
std::atomic<DWORD> box_thread{0};
/// Set once the game has ended and stored.
HANDLE game_ended = nullptr;
std::atomic<bool> session_ends{false};

/// Each of Windows' boxes is a dialog, which a request to close ends as its one button does.
BOOL CALLBACK close_if_a_box(HWND window, LPARAM /*unused*/) {
  wchar_t kind[8] = {};
  if (::GetClassNameW(window, kind, 8) > 0 && std::wstring_view(kind) == L"#32770")
    ::PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

void end_the_box() { ::EnumThreadWindows(box_thread, close_if_a_box, 0); }

LRESULT CALLBACK take_request(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (w == FALSE) return 0;
      // The program is ended once this is answered, so the game ends and stores what she did first.
      session_ends = true;
      end_the_game(end_the_box);
      ::WaitForSingleObject(game_ended, longest_end_ms);
      return 0;
    case WM_CLOSE:
    case closed_under_a_box:
      end_the_game(end_the_box);
      return 0;
    default:
      return ::DefWindowProcW(window, message, w, l);
  }
}

void take_requests(HANDLE listening) {
  const HINSTANCE program = ::GetModuleHandleW(nullptr);
  const WNDCLASSW kind{.lpfnWndProc = take_request, .hInstance = program, .lpszClassName = L"PemmaZindleEnding"};
  // Never shown, and with no title, so that it is told from the game's own window.
  if (::RegisterClassW(&kind) != 0)
    listener = ::CreateWindowExW(0, kind.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, program, nullptr);
  ::SetEvent(listening);
  if (listener.load() == nullptr) return;
  MSG each;
  while (::GetMessageW(&each, nullptr, 0, 0) > 0) ::DispatchMessageW(&each);
}

/// The game's window is closed through the box's own round of its messages, while the game waits for the box.
int on_event(void* /*unused*/, SDL_Event* event) {
  const bool closed =
      event->type == SDL_QUIT || (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_CLOSE);
  if (closed && !told_to_end()) ::PostMessageW(listener, closed_under_a_box, 0, 0);
  return 0;
}

}  // namespace

void listen_for_end() {
  game_ended = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // The window is there before anything else of the game, a box least of all. The event lasts as long as the program.
  const HANDLE listening = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread(take_requests, listening).detach();
  ::WaitForSingleObject(listening, INFINITE);
}

void has_ended() {
  if (game_ended != nullptr) ::SetEvent(game_ended);
  if (!session_ends.exchange(false)) return;
  // The session's end is answered now, and the system ends the program once the game's other windows, on this thread,
  // have answered too; the program must not end by itself before that.
  const ULONGLONG until = ::GetTickCount64() + longest_end_ms;
  for (ULONGLONG now = ::GetTickCount64(); now < until; now = ::GetTickCount64()) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(until - now), QS_ALLINPUT);
    MSG each;
    while (::PeekMessageW(&each, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&each);
  }
}

// A window of Windows' own stays as long as the program.
void when_the_display_goes(std::function<void()> /*end*/) {}

void box_coming() {
  box_thread = ::GetCurrentThreadId();
  SDL_AddEventWatch(on_event, nullptr);
}

void box_gone() { SDL_DelEventWatch(on_event, nullptr); }

}  // namespace platform
