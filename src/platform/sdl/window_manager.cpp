// Apart from the rest, because the X headers define names such as None, Bool and Status as macros.

#include "platform/sdl/window_manager.h"

#include <SDL_syswm.h>

#include <utility>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform::sdl {

bool has_window_manager([[maybe_unused]] SDL_Window& window) {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(&window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) return true;

  // A window manager that follows the desktop's common rules names a window of its own on the root window.
  Display* const display = info.info.x11.display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* value = nullptr;
  const bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &rest, &value) == Success &&
                     count == 1;
  if (value != nullptr) XFree(value);
  return named;
#else
  return true;
#endif
}

bool show_program_icon([[maybe_unused]] SDL_Window& window) {
#ifdef SDL_VIDEO_DRIVER_WINDOWS
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(&window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_WINDOWS) return false;
  // The icon in the program's resources.
  constexpr int program_icon = 1;
  bool shown = false;
  for (const auto& [which, size] : {std::pair{ICON_SMALL, SM_CXSMICON}, std::pair{ICON_BIG, SM_CXICON}}) {
    const int pixels = GetSystemMetrics(size);
    // A shared icon of a size the system uses is the system's to free.
    if (HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(program_icon), IMAGE_ICON, pixels, pixels,
                                 LR_SHARED)) {
      SendMessageW(info.info.win.window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
      shown = true;
    }
  }
  return shown;
#else
  return false;
#endif
}

void on_broken_display([[maybe_unused]] void (*gone)()) {
#ifdef SDL_VIDEO_DRIVER_X11
  static void (*call)() = nullptr;
  call = gone;
  XSetIOErrorHandler([](Display* /*display*/) {
    call();
    return 0;
  });
#endif
}

void with_x_errors_as_failures(const std::function<void()>& step) {
#ifdef SDL_VIDEO_DRIVER_X11
  struct Ignoring {
    static int error(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }
    Ignoring() : before(XSetErrorHandler(error)) {}
    ~Ignoring() { XSetErrorHandler(before); }
    Ignoring(const Ignoring&) = delete;
    Ignoring& operator=(const Ignoring&) = delete;
    XErrorHandler before;
  } const ignoring;
#endif
  step();
}

}  // namespace platform::sdl
