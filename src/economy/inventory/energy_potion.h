#pragma once

#include "core/basics.h"

namespace pemma {

/// The child drinks an energy potion and perks up at once.
void give_energy_potion(Game& game);

}  // namespace pemma
