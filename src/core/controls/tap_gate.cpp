/*
 * Tells whether something in the given set is in the way now, trying the curtain, then the Blocker
 * objects, then the tap takers.
 */
#include "core/controls/tap_gate.h"

#include "core/game.h"
#include "core/place.h"

namespace pemma {

bool blocked(const Game& game, TapGate gate) {
  if (overlap(gate, TapGate::curtain) && !game.curtain_idle()) return true;
  for (const Blocker& blocker : game.each<Blocker>())
    if (overlap(gate, blocker.gate)) return true;
  // Unlike a Blocker, a taker has to exist and also report the pointer over it.
  for (const TapTaker& taker : game.places.tap_takers)
    if (overlap(gate, taker.gate) && taker.touching(game)) return true;
  return false;
}

}  // namespace pemma
