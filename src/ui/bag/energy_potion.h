#pragma once

#include "core/basics.h"

namespace pemma {

/// The child drinks an energy potion and perks up at once.
void give_energy_potion(Game& game);

/// The potion that floats by the top bar while the child sleeps; there is at most one.
void show_energy_potion_shortcut(Game& game);
void remove_energy_potion_shortcut(Game& game);
/// Draws it, if it is there.
void sc_draw_gui_energy_potion(const Game& game, Canvas& canvas);

}  // namespace pemma
