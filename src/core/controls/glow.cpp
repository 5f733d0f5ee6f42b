#include "core/controls/glow.h"

#include "core/object.h"
#include "core/save.h"

namespace pemma {

void Glow::update() {
  constexpr double frames_between = 310;
  const Game& game = owner_.game;
  if (used_ || !game.tutorial_finished()) return;
  waited_ += game.step();
  if (!at_least(waited_, frames_between)) return;
  const bool pulse_ended = pulse_.update(game) && pulse_.rising;
  if (pulse_ended && ++pulses_ % 2 == 0) waited_ = 0;
}

void Glow::mark_used() { mark_done(owner_.game, used_); }

void Glow::draw(Canvas& canvas, bool pressed, double highlight) const {
  // Our props are pale: at its full strength the glow would wash them out.
  const double added = pressed ? highlight : strength() / 2;
  if (added > 0) owner_.draw_highlight(canvas, added);
}

}  // namespace pemma
