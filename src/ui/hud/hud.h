#pragma once

#include "core/top_bar.h"

namespace pemma {

/// The top bar and its eight buttons.
void create_hud(Game& game);
/// The challenge, trophy and shop buttons at the right edge, unless they are there already.
void create_edge_buttons(Game& game);
/// As a room is left: closes the inventory, empties the mini-game coin box and shows every button again.
void reset_hud(Game& game);

/// A button's padlock goes up in a puff, for `puff_top_bar_padlock`. The pool's does so by itself, as any
/// `Padlocked` thing.
void puff_hud_padlock(Game& game, HudButton button);
/// The same for the padlocks on the two "+" signs.
void puff_plus_padlocks(Game& game);

/// Experience has arrived: the level heart swells and sparkles, for `cheer_top_bar_heart`.
void cheer_level_heart(Game& game);

/// What `mark_challenge_news` asks for.
void show_challenge_news(Game& game);
void clear_challenge_news(Game& game);
/// What `dismiss_notepad` asks for.
void fade_notepad(Game& game);

/// The icons' pulses, the two "+" boxes, the fade under the narrator and the energy icon's blink.
void update_top_hud(Game& game);
/// The hearts and sparks around the level heart after experience has arrived.
void pulse_level_heart(Game& game);

/// Draws the top bar.
void sc_draw_gui_general_1(Game& game, Canvas& canvas);
/// Draws the room's overlays: dragged things and progress bars.
void sc_draw_gui_general_2(Game& game, Canvas& canvas);
bool inventory_veil_is_up(const Game& game);

bool sc_is_touching_gui_buttons(const Game& game);
/// Whether the pointer is over a right-edge button.
bool sc_is_touching_welcome_pack(const Game& game);

}  // namespace pemma
