/*
 * Controls the thrower: she bounces while the marker moves up and down, and a tap starts the throw
 * animation, which lets the ball go part of the way through. The first throw also starts the game.
 * Since aim() is not called during a throw, the marker stays where the tap caught it. She keeps
 * bouncing during a pause or after a bird is hit, but then neither aims nor throws.
 */
#include "minigames/basketball/shooter.h"

#include <algorithm>

#include "assets/characters/pemma.h"
#include "assets/minigames/basketball.h"
#include "assets/sounds.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "core/energy.h"
#include "core/pause.h"
#include "flow/sound.h"
#include "minigames/basketball/ball.h"
#include "minigames/frame/games_init.h"
#include "minigames/frame/invitation.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

constexpr int aim_dots = 6;
constexpr double frames_per_dot = 9;
constexpr double throw_speed = 0.25;
constexpr double release_frame = 8;
constexpr double first_cheer_frame = 14;
constexpr double cheer_end_frame = 18;

}  // namespace

o_basketball_pemma::o_basketball_pemma(Game& owner, o_games_init& play)
    : Object(owner, owner.at_factor(938, 903), s_basketball_pemma), play_(play) {
  updates_while_paused = true;
}

void o_basketball_pemma::update() {
  approach(hit_alpha_, 0, 0.05);
  const bool playing = !sc_is_paused(game) && !bird_hit_;
  // Tested before the tap, so taps during a throw are ignored.
  if (playing && throw_frame_) return run_throw();
  if (playing && tapped()) return begin_throw();
  bounce_.update(game);
  // A pause in mid-throw overwrites frame here; run_throw() goes on from throw_frame_, so the
  // throw resumes where it stopped.
  frame = bounce_.value;
  if (playing) aim();
}

/// Not on the top bar or behind her, nor on the back button, which in the 4:3 layout reaches under her feet.
bool o_basketball_pemma::tapped() const {
  const Point pointer = game.input.pointer;
  const auto* back = game.first<o_gui_exit>();
  if (back && back->is_near(pointer)) return false;
  return Usc_clicked(game) && pointer.x >= pos.x - 213 * sf && pointer.y >= 150 * sf &&
         !blocked(game, TapGate::curtain | TapGate::dialog);
}

void o_basketball_pemma::aim() {
  // angle_speed_ is a divisor, so a smaller value makes the marker faster.
  aim_.rate = 200 / angle_speed_ * sf;
  aim_.update(game);
  if (play_.game_started) return;
  text_scale_.update(game);
  // Until the first throw the row of dots grows from 0 to 6 and starts again.
  if (every(game, steps_, frames_per_dot)) dots_to_draw_ = (dots_to_draw_ + 1) % (aim_dots + 1);
}

// Stops at 16, which caps the rate at 200 / 16 = 12.5 times sf.
void o_basketball_pemma::hurry_aim() { angle_speed_ = std::max(angle_speed_ - 4, 16.0); }

void o_basketball_pemma::regret_bird() {
  bird_hit_ = true;
  hit_alpha_ = 0.75;
}

void o_basketball_pemma::begin_throw() {
  // Starts from the current bouncing frame, so her pose does not jump.
  throw_frame_ = frame;
  dots_to_draw_ = aim_dots;
  play_.game_started = true;
  sc_enable_energy_drain(game);
}

void o_basketball_pemma::run_throw() {
  // Compares the frame before and after the step, so the ball is let go exactly once, on reaching
  // frame 8.
  const bool holds_ball = *throw_frame_ < release_frame;
  frame = *throw_frame_ + throw_speed * game.step();
  if (holds_ball && frame >= release_frame) release_ball();
  if (frame >= first_cheer_frame && frame < cheer_end_frame && !game.audio.is_playing(sd_cute))
    keep_playing(game, sd_laugh);
  throw_frame_ = frame;
  if (!at_last_frame()) return;
  sc_stop_sound(game, sd_laugh);
  throw_frame_.reset();
  // Restarts the bounce from its first frame, moving upwards, to follow on from the end of the
  // throw.
  frame = bounce_.value = 0;
  bounce_.rising = true;
}

void o_basketball_pemma::release_ball() {
  frame = release_frame + 1;
  // A miss ends the streak at the throw, not when the ball comes down.
  if (!aims_well()) play_.sc_games_reset_continuous_goals();
  game.create<o_basketball>(pos, aims_well() ? basket_flight : miss_flights.at(game.random.whole(0, 3)));
  sc_play_sound(game, sd_gui_woosh);
}

void o_basketball_pemma::draw(Canvas& canvas) {
  draw_self(canvas);
  if (ready()) draw_aim(canvas);
  if (hit_alpha_ > 0) canvas.fill(game.room_box(), {colour::red, hit_alpha_});
  if (!play_.game_started)
    draw_invitation(canvas, "Tap to throw!", {game.room_size.x / 2, 300 * sf}, text_scale_.value * sf);
}

void o_basketball_pemma::draw_aim(Canvas& canvas) const {
  const Point dot = game.library.box(s_basketball_dot).size();
  const Point marker = pos + Point{60 * factor, -40 * factor - aim_.value};
  for (int i = 0; i < dots_to_draw_; ++i) {
    // Sizes run 1, 1/2, 1/3 and so on. The height offsets in dots are 2, 0.67, 0, -0.5, -0.93 and
    // -1.33, so the row climbs in a curve that flattens.
    const double size = 1.0 / (i + 1);
    canvas.draw(s_basketball_dot, marker + Point{1.5 * i * dot.x, (2 * size - i / 3.0) * dot.y}, {.scale = size});
  }
}

}  // namespace pemma
