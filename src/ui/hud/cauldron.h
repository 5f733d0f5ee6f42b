#pragma once

#include "core/basics.h"

namespace pemma {

/// What `start_cauldron` asks for.
void slide_in_cauldron(Game& game);
/// Books the coins that a cauldron has not delivered yet.
void settle_cauldron(Game& game);

// The top bar draws these, if there is a cauldron: the dimmer under itself, the cauldron with its coin box.
void draw_cauldron_dimmer(const Game& game, Canvas& canvas);
void draw_cauldron(const Game& game, Canvas& canvas);

}  // namespace pemma
