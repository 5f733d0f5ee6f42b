#include "progression/daily_gift.h"

#include "core/game.h"
#include "core/save.h"
#include "economy/coins.h"
#include "economy/stock.h"

namespace pemma {

// The save file knows only the weekday, so whole weeks away go unnoticed.
//
// A gift is owed from its count, which is saved in the same frame, until it is paid, so the game may end at any moment
// in between. One owed from today is shown again; one owed from an earlier day is paid before today is counted.
bool sc_spawn_daily_reward(Game& game, int weekday) {
  Record& record = game.record;
  const bool first_start = game.save.read("stats", "initial_gift", -1) == -1;
  const double last_weekday = game.save.read("stats", "time_weekday_utc", -1);
  if (record._daily_gift_owed && weekday == last_weekday) return true;
  pay_daily_gift(game);

  const bool due = first_start || (last_weekday != -1 && weekday != last_weekday);
  const bool run_goes_on = first_start || (weekday + 6) % 7 == last_weekday;
  int& days = record._consecutive_days;
  if (due) days = run_goes_on && days < gift_days ? days + 1 : 1;
  record._daily_gift_owed = due && !record._demo2in1;  // the touch laptop has no daily gift
  save_now(game, days, record._daily_gift_owed);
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
  Record& record = game.record;
  if (!record._daily_gift_owed) return;
  record._daily_gift_owed = false;
  const int day = record._consecutive_days;
  earn(game, daily_gift_coins(game, day));
  if (day == gift_days) give_item(game, Item::happiness_potion);
  save_now(game, record._daily_gift_owed);
  sc_force_save(game);
}

}  // namespace pemma
