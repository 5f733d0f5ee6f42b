#pragma once

#include "core/basics.h"

namespace pemma {

/// Draws the narrator, if there is one.
void sc_draw_gui_general_3(Game& game, Canvas& canvas);
bool narrator_has_voice_line(const Game& game);
void remove_narrator(Game& game);

/// Counts the whole tutorial as finished.
void sc_skip_tutorial(Game& game);

}  // namespace pemma
