/*
 * Declares the call that puts the toy box into the game.
 */
#pragma once

#include "core/basics.h"

namespace pemma {

void create_toy_box(Game& game);

}  // namespace pemma
