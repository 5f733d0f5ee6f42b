#pragma once

#include "core/basics.h"

namespace pemma {

/// Slides in the cauldron that pays a challenge. One that is still spilling pays its rest at once.
void start_cauldron(Game& game);

// The top bar draws these, if there is a cauldron: the dimmer under itself, the cauldron with its coin box.
void draw_cauldron_dimmer(const Game& game, Canvas& canvas);
void draw_cauldron(const Game& game, Canvas& canvas);

}  // namespace pemma
