#pragma once

#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "core/object.h"

namespace pemma {

/// For an ornament that answers the press itself, without a click: whether one lands on it in this frame.
inline bool is_touched(const Object& ornament, TapGate gives_way_to = TapGate::none) {
  const Game& game = ornament.game;
  return Usc_clicked(game) && ornament.is_near(game.input.pointer) && !blocked(game, TapGate::room | gives_way_to);
}

}  // namespace pemma
