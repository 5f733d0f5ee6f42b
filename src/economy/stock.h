#pragma once

#include "core/catalog.h"

// What the player has. Every change is saved at once.

namespace pemma {

int owned(const Game& game, Item item);
inline bool owns(const Game& game, Item item) { return owned(game, item) > 0; }
bool is_unlocked(const Game& game, Item item);

/// Adds one, unless there are 99 already.
void give_item(Game& game, Item item);
/// Uses one up, if there is one.
void take_item(Game& game, Item item);
void unlock_item(Game& game, Item item);

/// Four items show their stock in the rooms from the first time they are owned.
void note_first_ownership(Game& game, Item item);
/// True for those four until then.
bool never_owned(const Game& game, Item item);

/// Puts this fish tank in the living room; does nothing for any other item.
void use_fish_tank(Game& game, Item item);

}  // namespace pemma
