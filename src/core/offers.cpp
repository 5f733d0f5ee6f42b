/*
 * Forwards each question to its hook in `Places::offers`, which must be set before the call.
 */
#include "core/offers.h"

#include "core/game.h"
#include "core/place.h"

namespace pemma {

bool ask_to_finish_tutorial(Game& game) { return game.places.offers.ask_to_finish_tutorial(game); }

bool offer_to_own(Game& game, Item item) { return game.places.offers.offer_to_own(game, item); }

}  // namespace pemma
