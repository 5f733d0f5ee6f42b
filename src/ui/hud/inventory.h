#pragma once

#include "core/basics.h"

namespace pemma {

class o_gui_inventory;

/// Drops the four quick-use items out of the inventory button.
void open_inventory(Game& game);
/// Sends every item back, as when one of them is used.
void close_inventory(Game& game);

/// One frame of an item's growing, or of its flight back, at whose end it is destroyed.
void sc_gui_inventory_behavior(o_gui_inventory& item);

}  // namespace pemma
