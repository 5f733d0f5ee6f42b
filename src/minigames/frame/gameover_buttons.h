#pragma once

#include "core/basics.h"

namespace pemma {

class o_gameover;

/// The result panel's rate, share and exit buttons.
void create_gameover_buttons(const o_gameover& panel);
void draw_gameover_buttons(const Game& game, Canvas& canvas);

}  // namespace pemma
