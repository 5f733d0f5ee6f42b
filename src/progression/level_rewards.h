#pragma once

#include <optional>
#include <vector>

#include "core/catalog.h"

namespace pemma {

/// What a new level brings.
struct LevelRewards {
  int stars_reward = 0;
  std::vector<Item> unlocked{};
  bool got_potion = false;  ///< in place of items, when the level had none left to unlock
};

/// Fills the needs, unlocks the present level's items, gives its potions and saves. The coins are left to pay.
LevelRewards grant_level_rewards(Game& game);

/// Pays for unlocking an item before its level, which also gives one of it. `price` overrules the catalog. False,
/// and nothing changes, when the coins do not suffice.
bool unlock_early(Game& game, Item item, std::optional<int> price = {});

}  // namespace pemma
