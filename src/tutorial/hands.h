#pragma once

#include "core/basics.h"

namespace pemma {

void bob_screen_hand(Game& game);
/// Draws the screen hand, if it is shown.
void draw_screen_hand(Game& game, Canvas& canvas);

}  // namespace pemma
