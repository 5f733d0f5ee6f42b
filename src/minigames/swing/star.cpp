/*
 * Places a coin at random in the wanted part of the room, spins it, and counts its age until the
 * swing game replaces it.
 */
#include "minigames/swing/star.h"

#include <cmath>

#include "assets/ui/hud.h"

namespace pemma {
namespace {

constexpr double blinks_from = 70;
constexpr double frames_per_blink = 6;
constexpr double lifetime = 130;

Point draw_spot(Game& game, o_swing_star::Where where) {
  using enum o_swing_star::Where;
  const double middle = game.room_size.x / 2;
  const double x = game.random.whole(where == right_half ? middle : 277 * sf,
                                     where == left_half ? middle : game.room_size.x - 447 * sf);
  return {x, (650 + game.random.whole(0, 150)) * sf};
}

}  // namespace

o_swing_star::o_swing_star(Game& owner, Where where) : Object(owner, draw_spot(owner, where), s_hud_coin) {
  scale = sf;
  visible = false;
}

void o_swing_star::update() {
  spin();
  steps_ += game.step();
  // Hidden for 6 frames, then shown for 6: gone from 70 to 76, back until 82, and so on up to 130.
  if (steps_ >= blinks_from) alpha = std::fmod(steps_ - blinks_from, 2 * frames_per_blink) < frames_per_blink ? 0 : 1;
}

bool o_swing_star::expired() const { return at_least(steps_, lifetime); }

// It grows a little taller as it turns edge on, where it changes its face.
void o_swing_star::spin() {
  if (approach(scale.x, narrowing_ ? 0 : sf, 0.05 * factor)) {
    // The width is 0 here, so the change between faces 0 and 1 goes unseen.
    if (narrowing_) frame = 1 - frame;
    narrowing_ = !narrowing_;
  }
  scale.y = sf + (sf - scale.x) / 5;
}

}  // namespace pemma
