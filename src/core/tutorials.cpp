/*
 * Passes tutorial requests and questions on to hooks in the game's places, so callers need not
 * know who answers.
 */
#include "core/tutorials.h"

#include "core/game.h"
#include "core/place.h"

namespace pemma {

void sc_create_tutorial(Game& game, Tutorial tutorial, int last_step) {
  game.places.start_tutorial(game, tutorial, last_step);
}

bool narrator_is_visible(const Game& game) { return game.places.narrator_shows(game); }

std::optional<Box> where_mom_stands(const Game& game) { return game.places.mom_stands(game); }

}  // namespace pemma
