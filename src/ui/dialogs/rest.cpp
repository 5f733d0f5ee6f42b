#include "ui/dialogs/rest.h"

#include "assets/characters/pemma.h"
#include "characters/pemma/pemma.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

bool refuse(Game& game, DialogType dialog) {
  sc_create_gui_dialog_external(game, dialog);
  return true;
}

/// For a child who should be resting: the potion once the tutorial is over, if her energy has run out.
DialogType rest_dialog(const Game& game) {
  return !game.record._can_play && game.tutorial_finished() ? dlg_out_of_energy : dlg_must_rest;
}

/// For a child who is worn out: the potion, or during the tutorial the word that she must rest.
DialogType worn_out_dialog(const Game& game) { return game.tutorial_finished() ? dlg_out_of_energy : dlg_must_rest; }

}  // namespace

bool is_in_bed(const o_pemma& her) {
  return her.goto_bed || is_one_of(her.state, {pemma_state_asleep, pemma_state_waking}) ||
         is_one_of(her.picture, {s_pemma_sleep, s_pemma_waking});
}

bool refuse_while_resting(Game& game, Rest needs) {
  const auto* her = game.first<o_pemma>();
  const bool spent = game.record._energy_amount <= 0;
  switch (needs) {
    case Rest::energy:
      return !game.record._can_play && refuse(game, worn_out_dialog(game));
    case Rest::up:
      return (!her || is_in_bed(*her) || her->sleepy()) && refuse(game, rest_dialog(game));
    case Rest::lively:
      if (!her || her->asleep() || her->sleepy()) return refuse(game, rest_dialog(game));
      return spent && refuse(game, dlg_out_of_energy);
    case Rest::fresh:
      if (!her || her->asleep()) return refuse(game, rest_dialog(game));
      // At the pool she is the swimmer, whatever pose she left the house in.
      return (spent || (her->sleepy() && game.room() == Room::park)) && refuse(game, worn_out_dialog(game));
  }
  return false;
}

void ask_for_rest(Game& game) { sc_create_gui_dialog_external(game, rest_dialog(game)); }

}  // namespace pemma
