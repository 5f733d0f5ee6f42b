#pragma once

#include "core/basics.h"

namespace pemma {

enum Tutorial : int { tut_bathroom2 = 5, tut_bedroom2 = 8, tut_living3 = 113, tut_kitchen3 = 114, tut_happiness = 116 };

/// Brings on the narrator, for the steps from 0 to `last_step`.
void sc_create_tutorial(Game& game, Tutorial tutorial, int last_step = 0);

/// Draws the narrator, if there is one.
void sc_draw_gui_general_3(Game& game, Canvas& canvas);
/// False while there is none, or she has faded out.
bool narrator_is_visible(const Game& game);
bool narrator_has_voice_line(const Game& game);
void remove_narrator(Game& game);

/// Counts the whole tutorial as finished.
void sc_skip_tutorial(Game& game);

}  // namespace pemma
