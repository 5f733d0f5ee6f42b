/*
 * Grows the pile of dirty plates in the record and wipes a plate's dirt.
 */
#include "rooms/kitchen/dishes.h"

#include <algorithm>

#include "core/game.h"

namespace pemma {
namespace {

void sc_set_new_dish_dirt(Game& game, int slot) {
  auto& spots = game.record.dish_dirt.at(slot);
  for (int& spot : spots) spot = game.random.coin() ? 1 : -1;
  // If every coin fell clean, one spot is dirtied after all.
  if (std::ranges::count(spots, 1) == 0) spots.at(game.random.whole(0, spots.size() - 1.0)) = 1;
}

}  // namespace

bool add_dirty_plates(Game& game, int count) {
  int& plates = game.record.dish_number;
  // A full pile gives 0, so nothing is added and the result is false.
  const int added = std::min(count, Record::max_dishes - plates);
  for (int plate = 0; plate < added; ++plate) sc_set_new_dish_dirt(game, plates++);
  return added > 0;
}

void sc_free_dish_dirt(Game& game, int slot) { game.record.dish_dirt.at(slot).fill(-1); }

}  // namespace pemma
