#pragma once

#include "core/basics.h"

// The pile of dirty plates, which eating adds to and the sink takes from.

namespace pemma {

/// Puts plates on the pile, each with one to eight spots of dirt, as far as there is room. False when there is none.
bool add_dirty_plates(Game& game, int count);
void sc_free_dish_dirt(Game& game, int slot);

}  // namespace pemma
