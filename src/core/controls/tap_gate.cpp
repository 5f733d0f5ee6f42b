#include "core/controls/tap_gate.h"

#include "characters/characters.h"
#include "core/game.h"
#include "progression/rewards.h"
#include "ui/hud/hud.h"

namespace pemma {

bool blocked(const Game& game, TapGate gate) {
  if (overlap(gate, TapGate::curtain) && !game.curtain_idle()) return true;
  for (const Blocker& blocker : game.each<Blocker>())
    if (overlap(gate, blocker.gate)) return true;
  return (overlap(gate, TapGate::hud) && sc_is_touching_gui_buttons(game)) ||
         (overlap(gate, TapGate::edge_buttons) && sc_is_touching_welcome_pack(game)) ||
         (overlap(gate, TapGate::child) && sc_is_touching_pemma(game)) ||
         (overlap(gate, TapGate::reward_prop) && sc_is_touching_prop(game));
}

}  // namespace pemma
