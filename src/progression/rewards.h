#pragma once

#include "core/record/record.h"

namespace pemma {

struct HeartDrop {
  Point at;
  double value = 0;                ///< experience, in level units
  std::optional<double> drop_y{};  ///< the line it comes to rest on; by default where it started
  double depth = 0;
  Character character = character_none;
};

/// Drops a heart or a coin, which is remembered until it is collected.
void sc_spawn_heart(Game& game, const HeartDrop& drop);
void sc_spawn_star(Game& game, Point at, Character character);
/// Drops a coin that comes to rest exactly there.
void drop_coin_at(Game& game, Point rest, Character character);

/// Draws the "+14xp" that rise from collected hearts.
void sc_draw_exp_text(const Game& game, Canvas& canvas);

/// Whether the pointer is over a coin or a heart, which takes the tap from whatever lies beneath.
bool sc_is_touching_prop(const Game& game);
/// Brings back the present room's uncollected coins and hearts.
void sc_reward_prop_check_spawn(Game& game);
/// Books the coins and hearts that are still on their way to the top bar.
void settle_flying_rewards(Game& game);

}  // namespace pemma
