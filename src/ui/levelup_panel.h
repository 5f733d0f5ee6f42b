#pragma once

#include "core/basics.h"

namespace pemma {

/// What `open_level_up_panel` asks for.
void show_level_up_panel(Game& game);
/// Starts closing the panel, if it is open.
void put_away_level_up_panel(Game& game);
/// Draws the level-up panel, if it is open.
void sc_draw_levelup_panel(Game& game, Canvas& canvas);
/// Pays an open level-up panel's coins, once, when the room or the game ends under it.
void pay_open_level_up(Game& game);

}  // namespace pemma
