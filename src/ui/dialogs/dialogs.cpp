/*
 * Opens dialogs on behalf of the rest of the game and answers questions about those that are open.
 * Nearly every opener ends in sc_create_gui_dialog_external, which settles the pause and creates
 * the panel. The refusing helpers return true when the player has been turned down, so a caller
 * can stop at once. Drawing and the pause dialog's scale are found by walking the live panels,
 * with no list kept here.
 */
#include "ui/dialogs/dialogs.h"

#include "core/pause.h"
#include "economy/stock.h"
#include "ui/dialogs/kinds.h"
#include "ui/dialogs/panel.h"
#include "ui/dialogs/rest.h"

namespace pemma {

void sc_create_gui_dialog_external(Game& game, DialogType type, const DialogContent& content) {
  // The picture view is left out too, because no dialog resumes the game under it.
  if (!blocked(game, TapGate::shop | TapGate::result_panel | TapGate::screenshot)) sc_pause_game(game);
  // Has no panel of its own: it becomes the attention dialog with a fixed text, and the content
  // passed in is dropped.
  if (type == dlg_no_video) {
    game.create<o_gui_panel_external>(
        dlg_attention, DialogContent{"There are currently no video#advertisements available.#Check back later!"});
  } else {
    game.create<o_gui_panel_external>(type, content);
  }
}

void sc_create_pause_panel(Game& game) {
  // Needed although the next call may pause as well, because that one skips the pause while the
  // shop, a result panel or the picture view is up.
  sc_pause_game(game);
  sc_create_gui_dialog_external(game, dlg_pause);
}

void tell_player(Game& game, std::string text) {
  sc_create_gui_dialog_external(game, dlg_attention, {.text = std::move(text)});
}

void sc_create_daily_reward_dialog(Game& game) { sc_create_gui_dialog_external(game, dlg_daily_gift); }

void sc_create_energy_dialog(Game& game) { sc_create_gui_dialog_external(game, dlg_out_of_energy); }

bool refuse_during_tutorial(Game& game) {
  if (game.tutorial_finished()) return false;
  tell_player(game, "You must first finish the#Tutorial before you can#access this feature!");
  return true;
}

bool refuse_without_energy(Game& game) { return refuse_while_resting(game, Rest::energy); }

bool offer_unless_owned(Game& game, Item item) {
  if (owns(game, item)) return false;
  // Looks only at the lock, not at the coins, so the buying dialog opens even for a player who
  // cannot afford the item; list_offer_for does compare them.
  sc_create_gui_dialog_external(game, is_unlocked(game, item) ? dlg_buy_item : dlg_locked_item, {.item = item});
  return true;
}

DialogType list_offer_for(const Game& game, Item item) {
  if (!is_unlocked(game, item)) return dlg_locked_item;
  // Exactly enough is enough: at a price of 50, 50 stars lead to the buying dialog and 49 to the
  // one about missing coins.
  return game.record._stars >= info(item).price ? dlg_buy_item : dlg_insufficient_coins;
}

double pause_dialog_scale(const Game& game) {
  for (const auto& panel : game.each<o_gui_panel_external>())
    if (panel.dialog_type == dlg_pause) return panel.scale.x;
  return 0;
}

// Draws the panels of one layer per call, so a panel stays unseen unless its own layer is asked
// for.
void draw_dialogs(Game& game, Canvas& canvas, DialogLayer which) {
  for (const auto& panel : game.each<o_gui_panel_external>())
    if (kind_of(panel.dialog_type).layer == which) sc_draw_gui_panel_gui(panel, canvas);
}

}  // namespace pemma
