#pragma once

#include "core/basics.h"

// The panels that any layer may open or close; the interface fills in `Places`' hooks that show them.

namespace pemma {

void open_level_up_panel(Game& game);
/// Starts closing the level-up panel, if it is open.
void close_level_up_panel(Game& game);
/// Slides in the cauldron that pays a challenge. One that is still spilling pays its rest at once.
void start_cauldron(Game& game);

}  // namespace pemma
