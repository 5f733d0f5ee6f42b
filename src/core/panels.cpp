/*
 * Passes each request straight to its hook in `Places`; the hooks start null and are called
 * unchecked, so they must be set first.
 */
#include "core/panels.h"

#include "core/game.h"
#include "core/place.h"

namespace pemma {

void open_level_up_panel(Game& game) { game.places.open_level_up(game); }

void start_cauldron(Game& game) { game.places.start_cauldron(game); }

void mark_challenge_news(Game& game) { game.places.mark_challenge_news(game); }

void dismiss_notepad(Game& game) { game.places.dismiss_notepad(game); }

}  // namespace pemma
