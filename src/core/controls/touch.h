#pragma once

#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "core/object.h"

namespace pemma {

/// For a thing in the room that answers the press itself, without a click: whether one lands on it in this frame.
inline bool is_touched(Object& thing, TapGate gate = TapGate::room, double reach = 2) {
  thing.takes_taps = true;
  const Game& game = thing.game;
  return Usc_clicked(game) && thing.is_near(game.input.pointer, reach) && !blocked(game, gate);
}

}  // namespace pemma
