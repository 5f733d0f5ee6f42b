/*
 * Forwards both requests to hooks that start out null, so they must be filled first.
 */
#include "core/top_bar.h"

#include "core/game.h"
#include "core/place.h"

namespace pemma {

void puff_top_bar_padlock(Game& game, HudButton button) { game.places.top_bar.puff_padlock(game, button); }

void cheer_top_bar_heart(Game& game) { game.places.top_bar.cheer_level_heart(game); }

}  // namespace pemma
