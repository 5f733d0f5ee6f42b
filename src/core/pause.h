#pragma once

#include "core/basics.h"

// Pauses do not nest: one resume ends any number of them.

namespace pemma {

/// Also true while a result panel, the shop or the level-up panel holds a room other than the shop's.
bool sc_is_paused(const Game& game);
void sc_pause_game(Game& game);
void sc_unpause(Game& game);

}  // namespace pemma
