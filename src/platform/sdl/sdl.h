#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform::sdl {

[[noreturn]] inline void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

struct Free {
  void operator()(char* text) const { SDL_free(text); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Takes charge of what SDL has just made, or throws its reason for not making it.
template <class T>
Owned<T> own(T* made, const std::string& what) {
  if (made == nullptr) fail(what);
  return Owned<T>(made);
}

/// Whether what is drawn offscreen goes to a hidden window of the display.
#ifdef _WIN32
inline constexpr bool hidden_window_offscreen = true;
#else
inline constexpr bool hidden_window_offscreen = false;
#endif

/// Keeps SDL's video side running.
class Video {
 public:
  /// An offscreen one needs no display, and leaves signals alone.
  enum class Kind { display, offscreen };

  explicit Video(Kind kind);
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace platform::sdl
