#pragma once

#include <optional>

#include "core/basics.h"
#include "core/tutorials.h"

namespace pemma {

/// Brings on the narrator, for the steps from 0 to `last_step`: what `sc_create_tutorial` asks for.
void bring_on_narrator(Game& game, Tutorial tutorial, int last_step);

/// Draws the narrator, if there is one.
void sc_draw_gui_general_3(Game& game, Canvas& canvas);
/// What `narrator_is_visible` asks.
bool narrator_shows(const Game& game);
bool narrator_has_voice_line(const Game& game);
/// Where the narrator's box stands, while it shows.
std::optional<Box> narrator_box(const Game& game);
/// What mom covers, while she shows.
std::optional<Box> mom_box(const Game& game);
void remove_narrator(Game& game);

/// Puts up the "Skip Tutorial" button, unless it is there or the tutorial is finished. It lasts from room to room.
void create_skip_button(Game& game);
/// Counts the whole tutorial as finished.
void sc_skip_tutorial(Game& game);

}  // namespace pemma
