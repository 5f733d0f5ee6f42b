/*
 * Moves the lids through blinking and through being held shut by a tool. A timer starts each
 * blink, while mind_tool() and relax() take over from it and hand back by way of opening.
 */
#include "rooms/bathroom/tools/eyes.h"

#include "core/controls/timers.h"

namespace pemma {
namespace {

constexpr double shut = 2;
constexpr double lid_speed = 1.0 / 3;
constexpr double frames_between_blinks = 150;
constexpr double frames_kept_shut = 60;

}  // namespace

void Eyes::update(const Game& game) {
  switch (state_) {
    case State::open:
      if (every(game, waited_, frames_between_blinks)) state_ = State::closing;
      break;
    // With three frames, the lids go from 0 to 3 and start opening again from 2.
    case State::closing:
      if (!game.approach(frame, frames_, lid_speed)) break;
      frame = frames_ - 1;
      state_ = State::opening;
      break;
    case State::opening:
      if (game.approach(frame, 0, lid_speed)) state_ = State::open;
      break;
    // Frames from shut onwards loop, so that any extra shut frames keep playing.
    case State::squeezed:
      if (game.approach(frame, frames_, lid_speed)) frame = shut;
      break;
    case State::relaxing:
      if (every(game, waited_, frames_kept_shut)) state_ = State::opening;
      break;
  }
}

void Eyes::mind_tool(bool over_them) {
  if (over_them) {
    state_ = State::squeezed;
    waited_ = 0;
  } else if (frame >= shut) {
    relax();
  }
}

// Acts only on squeezed eyes, so a call in the middle of a blink leaves it alone.
void Eyes::relax() {
  if (state_ == State::squeezed) state_ = State::relaxing;
}

}  // namespace pemma
