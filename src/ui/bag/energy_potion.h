#pragma once

#include "core/basics.h"

namespace pemma {

/// The child drinks an energy potion and perks up at once.
void give_energy_potion(Game& game);
/// Draws the potion that floats by the top bar, if it is there.
void sc_draw_gui_energy_potion(const Game& game, Canvas& canvas);

}  // namespace pemma
