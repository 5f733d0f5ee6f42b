/*
 * Takes the crane's head through one drop. A call to dive starts it, run advances the current
 * state each frame, and enter moves on to the next with its sounds until the claw is ready again.
 * The two events tell the rules when the fingers have shut and when the head is back at the top.
 * Travel stands apart from this cycle and does not check the state, so its caller must ask at_top
 * first.
 */
#include "minigames/crane/claw.h"

#include "assets/minigames/crane.h"
#include "assets/sounds.h"
#include "flow/sound.h"
#include "minigames/crane/toys.h"

namespace pemma {
namespace {

constexpr double top_y = 449 * factor;
constexpr double floor_y = 1032 * factor;
// The ends of its rail, in factor units.
constexpr double left_end = 702;
constexpr double right_end = 2061;
constexpr double closed_angle = 45;
constexpr double finger_speed = 4;
constexpr double chain_link = 40 * factor;
constexpr int chain_links = 11;

}  // namespace

o_crane::o_crane(Game& owner) : Object(owner, {owner.room_size.x / 2, top_y}, s_crane_hook) {}

// Halfway, at 740.5 in factor units, it is 291.5 / 583 = 0.5.
double o_crane::lift() const { return (floor_y - pos.y) / (floor_y - top_y); }

void o_crane::travel(int side) {
  approach(pos.x, at_factor(side < 0 ? left_end : right_end, 0).x, 10 * factor);
  keep_playing(game, sd_buzz);
}

// The way of 583 takes about 73 frames down at 8 and 84 up at 7; the fingers need about 11 to shut
// and 12 to open.
o_crane::Event o_crane::run() {
  if (!at_top()) keep_playing(game, sd_buzz);
  switch (state_) {
    case State::ready:
      break;
    case State::diving:
      if (approach(pos.y, floor_y, 8 * factor)) enter(State::closing);
      break;
    case State::closing:
      // The last degree snaps shut.
      if (!approach(hook_angle_, closed_angle - 1, finger_speed)) break;
      hook_angle_ = closed_angle;
      enter(State::rising);
      return Event::closed;
    case State::rising:
      if (!approach(pos.y, top_y, 7 * factor)) break;
      enter(State::opening);
      return Event::reached_top;
    case State::opening:
      if (approach(hook_angle_, 0, finger_speed)) enter(State::ready);
      break;
  }
  return Event::none;
}

void o_crane::enter(State next) {
  state_ = next;
  if (next == State::closing || next == State::opening) sc_play_sound(game, sd_gui_woosh);
  // Ends the buzz of the rise, which run no longer renews at the top.
  if (next == State::ready) sc_stop_sound(game, sd_buzz);
}

void o_crane::draw(Canvas& canvas) {
  canvas.draw(s_crane_back, pos + Point{0, 10 + hook_angle_ / 4} * factor);
  // The toys come after the back plate and before the fingers, so what they draw lies between the
  // two.
  for (const auto& prize : game.each<o_crane_toys>()) prize.draw_in_claw(canvas);
  canvas.draw(s_crane_left, pos + Point{-90, 14} * factor, {.angle = hook_angle_});
  canvas.draw(s_crane_right, pos + Point{84, 14} * factor, {.angle = -hook_angle_});
  draw_chain(canvas);
  draw_self(canvas);
}

/// Repeats the top of the head's own picture up into the canopy.
void o_crane::draw_chain(Canvas& canvas) const {
  const Box whole = game.library.box(picture);
  // The strip is 42 high and the links are 40 apart, so they overlap by 2 and leave no gap.
  const Box strip{0, 0, whole.width(), 42 * factor};
  for (int link = 1; link <= chain_links; ++link)
    canvas.draw_part(picture, strip, pos + whole.top_left() - Point{0, chain_link * link});
}

}  // namespace pemma
