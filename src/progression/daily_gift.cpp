#include "progression/daily_gift.h"

#include "core/game.h"
#include "core/save.h"
#include "economy/stock.h"

namespace pemma {

// The save file knows only the weekday, so whole weeks away go unnoticed.
bool sc_spawn_daily_reward(Game& game, int weekday) {
  const bool first_start = game.save.read("stats", "initial_gift", -1) == -1;
  const double last_weekday = game.save.read("stats", "time_weekday_utc", -1);
  const bool due = first_start || (last_weekday != -1 && weekday != last_weekday);
  const bool run_goes_on = first_start || (weekday + 6) % 7 == last_weekday;

  int& days = game.record._consecutive_days;
  if (due) days = run_goes_on && days < gift_days ? days + 1 : 1;
  save_now(game, days);
  sc_save_variable_ini(game, "stats", "initial_gift", 1);
  sc_save_variable_ini(game, "stats", "time_weekday_utc", weekday);
  return due;
}

int daily_gift_coins(const Game& game, int day) {
  constexpr int coins_per_day = 100;
  constexpr int coins_in_place_of_potion = 400;
  if (day < gift_days) return coins_per_day * day;
  return owned(game, Item::happiness_potion) < max_owned ? 0 : coins_in_place_of_potion;
}

void pay_daily_gift(Game& game) {
  const int day = game.record._consecutive_days;
  game.record._stars += daily_gift_coins(game, day);
  if (day == gift_days) give_item(game, Item::happiness_potion);
  sc_force_save(game);
}

}  // namespace pemma
