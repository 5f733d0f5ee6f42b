#pragma once

#include "core/basics.h"

namespace pemma {

inline constexpr int gift_days = 5;

/// Counts today (0 is Sunday) into the run of days played, and saves the count, `initial_gift` and the weekday.
/// True when a gift is due, which is then owed until it is paid.
bool sc_spawn_daily_reward(Game& game, int weekday);

/// The coins that a day of the run pays; 0 when its gift is a Happiness Potion.
int daily_gift_coins(const Game& game, int day);
/// Pays the gift that is owed, if one is, and saves.
void pay_daily_gift(Game& game);

}  // namespace pemma
