/*
 * Shows the button for a hand shower, and flies the shower from it to the child and back. A press
 * calls reached_for(), where a derived button creates its shower. That shower follows the pointer
 * until it is let go, then shrinks back to the button and destroys itself. Its eyes and rinsing
 * are left to derived classes, through over_eyes() and rinse(). While a shower exists, the button
 * is dimmed and takes no press.
 */
#include "rooms/bathroom/tools/hand_shower.h"

#include <algorithm>
#include <cmath>

#include "assets/rooms/bathroom/tools.h"
#include "assets/ui/hud.h"
#include "characters/hands.h"
#include "flow/sound.h"

namespace pemma {
namespace {

constexpr double stream_speed = 0.25;

/// `facing` is 1 for a shower that sprays to the left, and -1 for the mirrored one.
void draw_stream(Canvas& canvas, Point grip, double facing, double frame, double alpha) {
  // The sideways offset and the angle both turn with facing: at 1 the stream is placed 276 to the
  // left of the grip, at -1 as far to the right.
  canvas.draw(s_bathtub_stream, grip + Point{-276 * facing, -76} * factor,
              {.frame = frame, .scale = {facing, 1}, .angle = -34 * factor * facing, .alpha = alpha});
}

}  // namespace

ShowerButton::ShowerButton(Game& owner, Point at, const ShowerKind& shower, TapGate gate)
    : Object(owner, at, s_hud_button_frame),
      kind(shower),
      press_(*this, {.gate = gate, .shrinks = true, .slide_off_cancels = true, .start = PressStart::grab}) {
  scale = sf;
  depth = -10;
}

void ShowerButton::update() {
  if (invites()) {
    glow_.update(game);
    hint_frames_ += game.step();
  }
  // The test for a shower comes first, so that a press is not even begun while one is out.
  if (!game.exists<HandShower>() && press_.began(true, carried_offset(game, *this))) reached_for();
}

bool ShowerButton::dimmed() const { return game.exists<HandShower>(); }

void ShowerButton::draw_gui(Canvas& canvas) {
  draw_face(canvas, {.scale = scale, .alpha = dimmed() ? 0.6 : 1});
  if (!invites()) return;
  // Added on top of the normal face, this second drawing only brightens it, by as much as the
  // glow's value.
  draw_face(canvas, {.scale = scale, .alpha = glow_.value, .blend = Blend::add});
  // Where a hand shows how the shower is taken to her, its copy goes along under the finger instead of the sweep.
  if (const auto carried = carried_by_hand(game, *this)) {
    draw_carried(canvas, *carried);
  } else {
    draw_hint(canvas);
  }
}

void ShowerButton::draw_carried(Canvas& canvas, const Carried& carried) const {
  if (carried.alpha <= 0) return;
  // Carried to the left of its button, it sprays to the left, as one in her hand does there.
  const double facing = carried.offset.x <= 0 ? 1 : -1;
  canvas.draw(kind.shower, carried.fingertip, {.scale = {facing, 1}, .alpha = carried.alpha});
  draw_stream(canvas, carried.fingertip, facing, hint_frames_ * stream_speed, carried.alpha);
}

void ShowerButton::draw_face(Canvas& canvas, const Look& look) const {
  // On white, so that a dimmed button turns pale rather than muddy.
  if (look.blend == Blend::normal) canvas.fill_ellipse(Box::around(pos, 94 * scale.x, 94 * scale.x), {colour::white});
  canvas.draw(picture, pos, look);
  canvas.draw(kind.icon, pos - Point{8, 8} * factor, look);
}

// Each pass takes 60 frames, and every second one is mirrored. At 90 hint frames, the shower is in
// its second pass, facing -1, and halfway down. The bottom of the sweep has to differ from its
// top, since the drop is divided by.
void ShowerButton::draw_hint(Canvas& canvas) const {
  constexpr double frames_a_pass = 60;
  const ShowerKind::Sweep& sweep = kind.sweep;
  const double facing = std::fmod(hint_frames_, 2 * frames_a_pass) < frames_a_pass ? 1 : -1;
  const double share = std::fmod(hint_frames_, frames_a_pass) / frames_a_pass;
  const double drop = sweep.bottom - sweep.top;
  const Point start{facing > 0 ? sweep.rightwards_from : sweep.leftwards_from, sweep.top};
  const Point at = start + Point{sweep.across * facing, drop} * share;
  // Turns the distance below fades_from into frames, at 60 for the full drop. Losing 0.05 for
  // each, the hint goes from 0.5 to nothing in ten frames.
  const double frames_fading = std::max(0.0, at.y - sweep.fades_from) / drop * frames_a_pass;
  const double shown = 0.5 - 0.05 * frames_fading;

  canvas.draw(kind.shower, game.at_design(at), {.scale = {facing, 1}, .alpha = shown});
  draw_stream(canvas, game.at_design(at), facing, hint_frames_ * stream_speed, shown);
}

HandShower::HandShower(const ShowerButton& button, const Object& child, Eyes& eyes)
    : Object(button.game, button.pos, button.kind.shower), button_(button), child_(child), eyes_(eyes) {
  // Hidden from the ordinary drawing, since draw_in_hand() shows it. It fades in over ten steps of
  // 0.1.
  visible = false;
  alpha = 0;
}

// The release is checked before the move, so the shower turns back in the same frame. Rinsing
// comes after the move, to judge by the new position, and it goes on during the flight back.
void HandShower::update() {
  stream_frame_ += stream_speed * game.step();
  approach(alpha, 1, 0.1);
  if (spraying_ && !game.input.held) let_go();
  if (spraying_) {
    follow_pointer();
  } else {
    fly_back();
  }
  rinse();
}

// To the right of the child, or level with her, it sprays to the left, and otherwise it is
// mirrored, so the water goes towards her. The eyes come last because over_eyes() depends on the
// new position.
void HandShower::follow_pointer() {
  pos = game.input.pointer;
  scale.x = pos.x >= child_.pos.x ? 1 : -1;
  keep_playing(game, sd_hand_shower);
  eyes_.mind_tool(over_eyes());
}

// Taking scale.x from scale.y undoes the mirroring before the flight. The sound and the eyes need
// ending here, as follow_pointer() no longer runs.
void HandShower::let_go() {
  spraying_ = false;
  scale.x = scale.y;
  sc_stop_sound(game, sd_hand_shower);
  eyes_.relax();
}

// The target is worked out anew each frame, because the offset from the button shrinks along with
// the shower. Once it is destroyed, the button can be pressed again.
void HandShower::fly_back() {
  approach(scale.y, 0.45 * factor, 0.1 * factor);
  scale.x = scale.y;
  move_towards(button_.pos + game.library.origin(picture) * scale / 2, 45 * factor);
  if (!is_near(button_, 6)) return;
  sc_play_sound(game, sd_gui_woosh);
  destroy();
}

void HandShower::draw_in_hand(Canvas& canvas) const {
  draw_self(canvas);
  if (spraying_) draw_stream(canvas, pos, scale.x, stream_frame_, alpha);
}

}  // namespace pemma
