/*
 * Moves a bird up and down between two heights until a ball stuns it, then lets it tumble to the
 * floor. The speed follows the level of the running game, so an o_games_init must exist whenever a
 * live bird updates.
 */
#include "minigames/basketball/bird.h"

#include <algorithm>

#include "assets/minigames/basketball.h"
#include "minigames/frame/games_init.h"

namespace pemma {
namespace {

constexpr double floor_y = 909 * sf;

}  // namespace

o_basketball_bird::o_basketball_bird(Game& owner) : Object(owner, owner.at_design(1260, 0), s_basketball_bird) {
  visible = false;
  scale = 0.8;
  alpha = 0;
  if (const auto* other = game.first<o_basketball_bird>()) {
    pos = at_design(886, 0);
    // Mirrors the other bird's height within the range: with that one at 300, this one starts at
    // 207 + 847 - 300 = 754.
    patrol_.value = patrol_.low + patrol_.high - other->patrol_.value;
    patrol_.rising = !other->patrol_.rising;
  }
  pos.y = patrol_.value;
}

Pulse o_basketball_bird::patrol_at(int stage) const {
  Pulse patrol = patrol_;
  // The rate grows from 1.7 at stage 4 to 2.55 at stage 6 and stays there, in units of sf.
  patrol.rate = 1.7 * sf * std::min(stage / 4.0, 1.5);
  return patrol;
}

void o_basketball_bird::update() {
  approach(alpha, 1, 0.05);
  animation_speed = dead ? 0 : 1.0 / 3;
  if (dead) {
    // approach() is true once the floor is reached, which ends the turning.
    if (!approach(pos.y, floor_y, 7 * sf)) angle -= 12 * sf * game.step();
    return;
  }
  patrol_ = patrol_at(game.first<o_games_init>()->level);
  patrol_.update(game);
  pos.y = patrol_.value;
}

}  // namespace pemma
