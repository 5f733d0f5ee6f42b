/*
 * Drops a piece to its landing height, lets it grow to full size there, and makes it glow and fade
 * once served.
 */
#include "minigames/icecream/piece.h"

#include "assets/minigames/icecream.h"
#include "flow/sound.h"

namespace pemma {
namespace {

constexpr double fall_speed = 80 * factor;
constexpr double pop_rate = 0.1 * factor;
constexpr double fade_frames = 15;

}  // namespace

o_icecream_object::o_icecream_object(Game& owner, Picture shown, Point landing)
    : Object(owner, {landing.x, 0}, shown), target_y_(rounded(landing.y)) {
  scale = {0.1, 0.4};
  depth = -2;
}

void o_icecream_object::update() {
  // The first test limits the plop to the update in which the piece lands.
  if (pos.y < target_y_ && approach(pos.y, target_y_, fall_speed)) sc_play_sound(game, sd_icecream_plop);
  if (pos.y >= target_y_) {
    approach(scale.x, 1, pop_rate);
    approach(scale.y, 1, pop_rate);
  }
  if (served_.due(game)) return;
  glow_.update(game);
  // Of the 100 frames the game serves for, the last 15 take alpha from 1 to 0.
  if (served_.left() <= fade_frames) approach(alpha, 0, 1 / fade_frames);
}

void o_icecream_object::draw_glowing(Canvas& canvas) const {
  draw_self(canvas);
  if (glow_.value > 0) draw_highlight(canvas, glow_.value * alpha);
}

}  // namespace pemma
