#pragma once

#include <string>

#include "core/basics.h"

namespace pemma {

/// A second base for the object that tells the top bar how a mini game stands. The bar shows it, with the record's
/// `coins_earned`, while the record's `mini_game` is set.
class MiniGameGauges {
 public:
  struct Reading {
    // In frames.
    double time_shown = 0;  ///< eases towards `time_actual`
    double time_full = 1;
    double time_actual = 0;

    double fill = 0;   ///< the share of the stage that is done
    double flash = 0;  ///< lights the fill while it catches up
    int stage = 1;
  };

  virtual ~MiniGameGauges() = default;
  virtual Reading gauges() const = 0;
};

/// The boxes for the coins earned, the time left and the stage.
void draw_minigame_bars(const Game& game, Canvas& canvas);
/// A number of frames as the time box writes it.
std::string sc_draw_timer_left(double frames);

}  // namespace pemma
