#pragma once

#include "core/basics.h"
#include "engine/graphics/particles.h"

namespace pemma {

/// The raindrops and snowflakes, and where each room lets them fall.
class Precipitation {
 public:
  enum class Kind { rain, snow };

  explicit Precipitation(Game& game);

  /// Sets off one burst of them.
  void sc_weather(Kind kind);
  /// Starts afresh with the sky already full.
  void prewarm(Kind kind);
  /// Empties the sky.
  void clear();
  void draw(Canvas& canvas) const;

  static constexpr double frames_between_bursts(Kind kind) { return kind == Kind::rain ? 4 : 5; }

 private:
  Game& game_;
  Particles rain_;
  Particles snow_;
  Particles snow_small_;
};

/// Whether it falls in front of the whole scene. Elsewhere a room shows it behind something, or not at all.
bool weather_is_in_front(const Game& game);

}  // namespace pemma
