/*
 * Stops play by silencing sounds and freezing objects, and undoes it on resume.
 */
#include "core/pause.h"

#include "core/controls/tap_gate.h"
#include "core/object.h"
#include "core/sound.h"

namespace pemma {

bool sc_is_paused(const Game& game) {
  return game.record.paused ||
         (game.room() != Room::shop && blocked(game, TapGate::result_panel | TapGate::shop | TapGate::level_up));
}

void sc_pause_game(Game& game) {
  if (game.record.paused) return;
  sc_stop_all_sounds(game);
  for (Object& object : game.each<Object>()) {
    object.freeze();
    object.game_paused();
  }
  // Raised last, so the `game_paused()` handlers still see the flag down.
  game.record.paused = true;
}

void sc_unpause(Game& game) {
  game.record.paused = false;
  // Every object hears of the resume before any is thawed, with the flag already down.
  for (Object& object : game.each<Object>()) object.game_resumed();
  game.activate_all();
  for (Object& object : game.each<Object>()) object.thaw();
  game.effects.clear();
}

}  // namespace pemma
