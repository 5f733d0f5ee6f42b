#pragma once

#include "core/basics.h"

namespace pemma {

/// The one clap of a rainy night, and the four flashes that follow it.
class Thunder {
 public:
  /// It claps as soon as the music has got going, unless it is day.
  void arm() { stage_ = Stage::armed; }
  void cancel() { *this = {}; }

  /// One frame of rain.
  void update(Game& game);
  /// One frame without rain, in which what is left of a flash dies away.
  void fade(const Game& game);

  double flash() const { return flash_; }

 private:
  enum class Stage { none, armed, flashing };

  void clap(Game& game);
  void flicker(const Game& game);

  Stage stage_ = Stage::none;
  double frames_since_clap_ = 0;
  double flash_ = 0;
};

}  // namespace pemma
