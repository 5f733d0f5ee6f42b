#pragma once

#include "core/basics.h"

namespace pemma {

/// The potion that floats by the top bar while the child sleeps; there is at most one.
void show_energy_potion_shortcut(Game& game);
void remove_energy_potion_shortcut(Game& game);

}  // namespace pemma
