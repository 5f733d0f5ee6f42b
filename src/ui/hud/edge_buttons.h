#pragma once

#include "core/basics.h"

namespace pemma {

/// Draws the challenge, trophy and shop buttons, in the rooms that have them.
void draw_edge_buttons(const Game& game, Canvas& canvas);

}  // namespace pemma
