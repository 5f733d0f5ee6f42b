/*
 * Keeps the counts, unlocks and first-ownership flags of items in the record, saving each changed
 * field at once.
 */
#include "economy/stock.h"

#include <algorithm>

#include "core/game.h"
#include "core/save.h"

namespace pemma {
namespace {

void change_stock(Game& game, Item item, int by) {
  // This must stay a reference into the record: `save_now` finds the field's key by its address,
  // so a local copy would match none and go unsaved.
  int& count = game.record.stock(item).owned;
  // Taking from 0 leaves 0, and giving at `max_owned` adds nothing.
  count = std::clamp(count + by, 0, max_owned);
  save_now(game, count);
}

// Answers which flag remembers that an item was once owned, or null for items that have none.
bool Belongings::*first_ownership_flag(Item item) {
  if (item == Item::cat_food) return &Belongings::_initial_bowl;
  if (item == Item::balloons) return &Belongings::_initial_balloon;
  if (item == Item::lollipop) return &Belongings::_initial_lollipop;
  if (item == Item::candies) return &Belongings::_initial_candies;
  return nullptr;
}

}  // namespace

int owned(const Game& game, Item item) { return game.record.stock(item).owned; }

bool is_unlocked(const Game& game, Item item) { return game.record.stock(item).unlocked; }

void give_item(Game& game, Item item) { change_stock(game, item, 1); }

void take_item(Game& game, Item item) { change_stock(game, item, -1); }

void unlock_item(Game& game, Item item) { mark_done(game, game.record.stock(item).unlocked); }

void note_first_ownership(Game& game, Item item) {
  if (const auto flag = first_ownership_flag(item)) mark_done(game, game.record.*flag);
}

bool never_owned(const Game& game, Item item) {
  const auto flag = first_ownership_flag(item);
  // An item without a flag gives false here, even when none was ever owned.
  return flag && !(game.record.*flag);
}

void use_fish_tank(Game& game, Item item) {
  if (item != Item::small_fish_tank && item != Item::large_fish_tank) return;
  game.record._using_fish_tank_type = item == Item::large_fish_tank ? Record::large_tank : Record::small_tank;
  save_now(game, game.record._using_fish_tank_type);
}

}  // namespace pemma
