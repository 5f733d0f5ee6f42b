#pragma once

#include <SDL.h>

#include <functional>

namespace platform::sdl {

/// Whether something on the desktop can make the window full-screen. Where SDL cannot tell, it is taken that it can.
bool has_window_manager(SDL_Window& window);

/// On Windows, gives the window the program's own icon, whose image for each size is drawn for it, at the sizes that
/// the title bar (small) and Alt+Tab (big) show at the display's scale; says whether it could. A picture given to SDL
/// instead would take the place of them all, scaled down to a blur.
bool show_program_icon(SDL_Window& window);

/// Where the connection to the X display breaks, `gone` is called, on the thread that found it so, and must not
/// return: Xlib ends the program when it does.
void on_broken_display(void (*gone)());

/// Runs the step with an error from the X server failing the call that caused it, as SDL then reports, instead of
/// ending the program on the spot: a graphics driver that cannot make a context shows as a window that cannot open.
void with_x_errors_as_failures(const std::function<void()>& step);

}  // namespace platform::sdl
