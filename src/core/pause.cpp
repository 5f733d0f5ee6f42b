#include "core/pause.h"

#include "core/controls/tap_gate.h"
#include "core/object.h"
#include "core/sound.h"
#include "ui/dialogs/dialogs.h"
#include "ui/legacy/pause_menu.h"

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
  game.record.paused = true;
}

// The older pause menu and its trophies go with the pause.
void sc_unpause(Game& game) {
  game.record.paused = false;
  game.destroy_all<o_gui_pause_button>();
  game.destroy_all<o_gui_pause_trophy>();
  game.activate_all();
  for (Object& object : game.each<Object>()) object.thaw();
  game.effects.clear();
}

void sc_create_pause_panel(Game& game) {
  sc_pause_game(game);
  sc_create_gui_dialog_external(game, dlg_pause);
}

}  // namespace pemma
