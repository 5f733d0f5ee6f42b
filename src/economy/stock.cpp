#include "economy/stock.h"

#include <algorithm>

#include "core/game.h"
#include "core/save.h"

namespace pemma {
namespace {

void change_stock(Game& game, Item item, int by) {
  int& count = game.record.stock(item).owned;
  count = std::clamp(count + by, 0, max_owned);
  save_now(game, count);
}

}  // namespace

int owned(const Game& game, Item item) { return game.record.stock(item).owned; }

bool is_unlocked(const Game& game, Item item) { return game.record.stock(item).unlocked; }

void give_item(Game& game, Item item) { change_stock(game, item, 1); }

void take_item(Game& game, Item item) { change_stock(game, item, -1); }

void unlock_item(Game& game, Item item) { mark_done(game, game.record.stock(item).unlocked); }

void note_first_ownership(Game& game, Item item) {
  Record& record = game.record;
  if (item == Item::cat_food) mark_done(game, record._initial_bowl);
  if (item == Item::balloons) mark_done(game, record._initial_balloon);
  if (item == Item::lollipop) mark_done(game, record._initial_lollipop);
  if (item == Item::candies) mark_done(game, record._initial_candies);
}

}  // namespace pemma
