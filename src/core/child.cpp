/*
 * Passes each question or order on to the characters through the function pointers in
 * game.places.child, so the layers below need not know them; the pointers start null and must be
 * set before the first call.
 */
#include "core/child.h"

#include "core/game.h"
#include "core/place.h"

namespace pemma {

bool child_exists(const Game& game) { return game.places.child.exists(game); }

bool child_is_asleep(const Game& game) { return game.places.child.asleep(game); }

void make_child_sleepy(Game& game) { game.places.child.make_sleepy(game); }

void sc_pemma_activity_happy_expression(Game& game) { game.places.child.cheer(game); }

void delight_child(Game& game) { game.places.child.delight(game); }

void refill_child(Game& game) { game.places.child.refill(game); }

void save_characters(Game& game) { game.places.child.save(game); }

std::optional<double> cat_depth(const Game& game) { return game.places.child.cat_depth(game); }

}  // namespace pemma
