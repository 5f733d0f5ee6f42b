/*
 * Lets the player pull the swing aside, makes it sway after release until it dies down, and draws
 * the child on it in layers. While pressed_ is set, answer_pointer turns the swing to the pointer
 * and sway rests. let_go then hands over through swing_speed_ and next_max_angle_, and sway moves
 * the angle towards that reach, turning with less of both each time. Breathing and laughing run on
 * their own and change only the drawing.
 */
#include "minigames/swing/swing_main.h"

#include <algorithm>
#include <cmath>

#include "assets/minigames/swing.h"
#include "characters/laugh.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "core/energy.h"
#include "minigames/swing/star.h"

namespace pemma {
namespace {

constexpr double straight_down = 270;
constexpr double widest_pull = 45;
constexpr double longest_hold = 90;
constexpr double frames_back_to_rest = 12;
constexpr double first_reach = 0.8;  ///< of the pull
constexpr double damping = 0.7;      ///< of reach and speed, at each turn
constexpr double laughing_frames = 120;

double frames_until_laughing(Game& game) { return game.random.whole(135, 150); }

}  // namespace

o_swing_main::o_swing_main(Game& owner)
    : Object(owner, owner.at_factor(1198, -91), s_swing_main), until_face_changes_(frames_until_laughing(owner)) {}

void o_swing_main::update() {
  breath_.update(game);
  laugh_now_and_then();
  answer_pointer();
  if (!pressed_) sway();
}

void o_swing_main::laugh_now_and_then() {
  if (!until_face_changes_.ran_out(game)) return;
  laughing_ = !laughing_;
  // Laughter lasts 120 frames, and the quiet face between two laughs 135 to 150.
  until_face_changes_.start(laughing_ ? laughing_frames : frames_until_laughing(game));
  if (laughing_) giggle_or_laugh(game);
}

void o_swing_main::answer_pointer() {
  const Input& input = game.input;
  if (!pressed_ && hold_begins(game) && is_near(input.pointer) && !blocked(game, TapGate::dialog)) {
    pressed_ = true;
    hold_.start(longest_hold);
    sc_enable_energy_drain(game);
  }
  if (!pressed_) return;
  // A pointer in direction 300 gives an angle of 30; one in direction 330 would give 60 and is
  // held at 45.
  if (input.held) angle = std::clamp(engine::direction(pos, input.pointer) - straight_down, -widest_pull, widest_pull);
  // The comparison with == is exact because clamp returns the limit itself. A full pull therefore
  // lets go at once, without waiting for the finger to lift.
  if (hold_.ran_out(game) || !input.held || std::abs(angle) == widest_pull) let_go();
}

void o_swing_main::let_go() {
  pressed_ = false;
  // From an angle of 36 the speed is 3 a frame, which reaches the middle in 12 frames, and the
  // first reach on the other side is -28.8.
  swing_speed_ = std::abs(angle) / frames_back_to_rest;
  next_max_angle_ = -angle * first_reach;
}

void o_swing_main::sway() {
  // It turns exactly at its reach, so that long frames cannot feed the swing.
  if (!approach(angle, next_max_angle_, swing_speed_)) return;
  // That swing goes on with a speed of 2.1 and a reach of 20.16, back on the first side.
  swing_speed_ *= damping;
  next_max_angle_ = -angle * damping;
}

Point o_swing_main::on_rope(double beside, Point radius) const {
  // A vector of length 1 along the rope, which each axis then stretches by its own radius.
  const Point down = polar(1, straight_down + angle);
  return pos + Point{beside + down.x * radius.x, down.y * radius.y};
}

void o_swing_main::draw(Canvas& canvas) {
  const bool on_the_right = angle > 0;
  const double right = angle * sf;
  const double left = -right;
  const double breath = breath_.value;
  // Follows the breath only below 0, so the seat and the hand stay put for the other part of it.
  const double inhaled = std::min(breath, 0.0);
  const Look turned_along{.angle = angle};

  const double far_rope = -32 * factor + 1.9 * left;
  const double far_rope_beside = 134 * factor + (on_the_right ? 0.6 * right : 0.8 * left);
  canvas.draw(s_swing_main_back, on_rope(far_rope_beside, {far_rope, far_rope}) + Point{0, 0.3 * breath}, turned_along);

  constexpr double seat = 1253 * factor;
  const double seat_beside = 41 * factor + (on_the_right ? 0.1 * right : 0.3 * left);
  const Point seat_radius{seat + 0.2 * left, seat + inhaled + (on_the_right ? 0.6 : 0.2) * left};
  canvas.draw(s_swing_body, on_rope(seat_beside, seat_radius), turned_along);

  constexpr double neck = seat - 144 * sf;
  canvas.draw(laughing_ ? s_swing_head_happy : s_swing_head_idle,
              on_rope(seat_beside - 24 * sf, {neck + 0.2 * left, neck + breath + 0.1 * left}), {.angle = 1.5 * angle});

  // Drawn here so that the coin passes in front of the child's body and head but behind the front
  // of the swing and the hand.
  if (const auto* coin = game.first<o_swing_star>()) coin->draw_self(canvas);
  canvas.draw(picture, pos + Point{0, 0.4 * breath}, turned_along);

  const double grip = 1047 * factor + 0.8 * right;
  const double grip_beside = -57 * factor + (on_the_right ? 0.1 * left : 0.4 * right);
  canvas.draw(s_swing_hand, on_rope(grip_beside, {grip, grip + inhaled}), turned_along);
}

}  // namespace pemma
