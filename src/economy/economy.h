#pragma once

#include "core/basics.h"

namespace pemma {

void sc_create_gui_dialog_shop(Game& game);
/// Draws the shop panel, if it is open.
void sc_draw_gui_shop_gui(Game& game, Canvas& canvas);

/// The potion that floats by the top bar while the child sleeps; there is at most one.
void show_energy_potion_shortcut(Game& game);
void remove_energy_potion_shortcut(Game& game);

}  // namespace pemma
