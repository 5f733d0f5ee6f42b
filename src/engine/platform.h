#pragma once

#include <cstdint>

#include "engine/geometry.h"

namespace engine {

class Clock;
class Library;
class Mixer;
class Renderer;
class Storage;

enum class System { desktop, android, ios };

/// How the engine does its slow work, such as decoding pictures.
enum class Threads {
  many,  ///< on threads beside the game
  one,   ///< a piece a frame between the game's frames, as in a page whose one thread runs everything
};

struct PixelSize {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const PixelSize&) const = default;
};

/// The largest area of a room's shape in the middle of a window, in whole pixels.
Box letterbox(Point room_size, PixelSize window);

/// The screen that the game is shown on.
class Display {
 public:
  virtual ~Display() = default;

  virtual PixelSize size() const = 0;
  /// Otherwise a window at (0, 0) of the display's size.
  virtual void set_full_screen(bool on) = 0;
  virtual void show_cursor(bool shown) = 0;
};

/// All that the engine needs of the machine it runs on.
struct Platform {
  const Library& library;
  Renderer& renderer;
  Mixer& mixer;
  Display& display;
  Storage& storage;
  const Clock& clock;
  std::uint64_t seed = 1;
  System system = System::desktop;
  Threads threads = Threads::many;
};

}  // namespace engine
