/*
 * Hands out what a level brings and lets single items be bought ahead of their level. Both ways
 * unlock through `unlock_item`, so an item bought early no longer counts among its level's
 * rewards.
 */
#include "progression/level_rewards.h"

#include <algorithm>

#include "assets/sounds.h"
#include "core/game.h"
#include "core/save.h"
#include "economy/buying.h"
#include "economy/stock.h"
#include "progression/progression.h"
#include "services/analytics.h"

namespace pemma {
namespace {

constexpr int last_level_with_items = 20;

// Level 2 pays 450 and level 20 pays 1350; from level 21 on it is a flat 1000.
constexpr int bonus_coins(int level) { return level > last_level_with_items ? 1000 : 350 + 50 * level; }

std::vector<Item> sc_set_items_unlocked(Game& game, int level) {
  std::vector<Item> items = all_items();
  std::erase_if(items, [&](Item item) { return info(item).level != level || is_unlocked(game, item); });
  for (const Item item : items) unlock_item(game, item);
  return items;
}

}  // namespace

// Reads the level as already raised, and is to be called once for each: a second call would find
// the items unlocked and give a potion in their place.
LevelRewards grant_level_rewards(Game& game) {
  const int level = game.record._pemma_level;
  for (Record::Mood& mood : game.record._mood) mood.level = 1;
  if (level > last_level_with_items) give_item(game, Item::happiness_potion);

  LevelRewards rewards{.stars_reward = bonus_coins(level), .unlocked = sc_set_items_unlocked(game, level)};
  // Tested after the potion for high levels has been given, so that one counts towards
  // `max_owned`.
  rewards.got_potion = rewards.unlocked.empty() && owned(game, Item::happiness_potion) < max_owned;
  if (rewards.got_potion) give_item(game, Item::happiness_potion);
  sc_force_save(game);
  return rewards;
}

bool unlock_early(Game& game, Item item, std::optional<int> price) {
  if (!pay_for(game, item, price.value_or(info(item).unlock_price), sd_unlock)) return false;
  unlock_item(game, item);
  sc_flurry(game, "Unlocked " + std::string(info(item).name));
  sc_check_all_unlocked(game);
  return true;
}

// Only raises a request; `_unlocked_house` keeps it from being raised again.
void sc_check_all_unlocked(Game& game) {
  Record& record = game.record;
  if (!record._unlocked_house && std::ranges::all_of(record._shop_tab, &Record::Stock::unlocked))
    record.show_unlocked_house = true;
}

}  // namespace pemma
