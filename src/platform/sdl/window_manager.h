#pragma once

#include <SDL.h>

namespace platform::sdl {

/// Whether something on the desktop can make the window full-screen. Where SDL cannot tell, it is taken that it can.
bool has_window_manager(SDL_Window& window);

}  // namespace platform::sdl
