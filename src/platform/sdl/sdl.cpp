#include "platform/sdl/sdl.h"

#include <string_view>

namespace platform::sdl {

Video::Video(Kind kind) {
  if (kind == Kind::offscreen) {
    // Drawing into memory takes EGL, which Windows lacks; there a hidden window stands in for it.
    if (!hidden_window_offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
#ifdef __LINUX__
  // Outside a desktop session Wayland cannot work, and trying it prints a complaint of its own.
  if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
#endif
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display");

  // A depth buffer is of no use, and keeps software drivers off their quick paths.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  // With no display SDL falls back on drawing into memory, where the game would run on unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* const asked_for = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((driver == "offscreen" || driver == "dummy") && (asked_for == nullptr || driver != asked_for)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to show the game on");
  }
}

}  // namespace platform::sdl
