/*
 * Turns and draws one card of the memory game. The rules set its state, and update moves turn_
 * towards the side which that state asks for; turn_ then gives the width and tells draw which side
 * to show. Until deal makes the card visible, it neither moves nor takes a tap.
 */
#include "minigames/cards/tile.h"

#include <algorithm>
#include <cmath>

#include "assets/minigames/cards.h"
#include "assets/sounds.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "flow/sound.h"

namespace pemma {
namespace {

// The values are frame numbers in the card's picture.
enum TileFrame { plate, back, trim };

constexpr double frames_until_hidden = 45;
constexpr double turn_rate = 0.15;
/// How much taller a card is when it is seen edge on.
constexpr double lift = 0.04 / turn_rate;

/// A swelling that is largest when the fading flash passes `peak`.
double swelling(double flash, double peak) { return 1 + std::max(0.0, 0.3 - std::abs(flash - peak)); }

}  // namespace

o_tile::o_tile(Game& owner, Point at, int face) : Object(owner, at, s_cards_tile), index(face) {
  frame = back;
  visible = false;
}

void o_tile::deal() {
  visible = true;
  sc_play_sound(game, sd_card);
}

bool o_tile::tapped() const {
  return Usc_clicked(game) && visible && state == State::face_down && turn_ == 1 && is_near(game.input.pointer) &&
         !blocked(game, TapGate::dialog);
}

void o_tile::turn_up() {
  state = State::face_up;
  sc_play_sound(game, sd_gui_woosh);
}

void o_tile::hide_soon() { until_hidden_.start(frames_until_hidden); }

void o_tile::update() {
  if (!visible) return;
  if (until_hidden_.ran_out(game)) {
    state = State::face_down;
    sc_play_sound(game, sd_card);
  }
  approach(flash_, 0, 0.1);
  approach(turn_, state == State::face_down ? 1 : -1, turn_rate);
  // The width passes 0 in mid-turn, when the height is about 1.27, and is negative for the face.
  // As flash_ fades from 1, the height swells to 1.3 at 0.7 and the width at 0.4; both swellings
  // are over at 0.
  scale = {turn_ * swelling(flash_, 0.4), (1 + lift * (1 - std::abs(turn_))) * swelling(flash_, 0.7)};
}

void o_tile::draw(Canvas& canvas) {
  if (turn_ >= 0) {
    draw_self(canvas);
    if (flash_ > 0) draw_highlight(canvas, flash_);
    return;
  }
  canvas.draw(picture, pos, {.frame = plate, .scale = scale});
  canvas.draw(picture, pos, {.frame = trim, .scale = scale});
  // The width is negative here, so the vegetable is mirrored once more to appear the right way
  // round.
  canvas.draw(s_cards_vegetables, pos, {.frame = index, .scale = scale.mirrored()});
}

}  // namespace pemma
