/*
 * Carries out the price buttons: buying an item, unlocking one early, and using or buying an
 * energy potion. Each handler acts at once and then closes its dialog, choosing the follow-up by
 * the outcome; a failed purchase leads to dlg_insufficient_coins. The item handlers also set
 * unlocked_item, which the panel reads after it has shrunk away.
 */
#include "ui/dialogs/button_kinds.h"

#include "economy/buying.h"
#include "economy/stock.h"
#include "progression/level_rewards.h"
#include "services/analytics.h"
#include "ui/dialogs/panel.h"
#include "ui/shop/shop_panel.h"

namespace pemma {
namespace {

/// An early unlock counts as this many purchases towards the experience of a visit to the shop.
constexpr int purchases_per_unlock = 5;

/// Whether something in the rooms wears a padlock until this item is bought.
bool is_padlocked(const Game& game, Item item) {
  // A toy or consumable counts only if it was never owned; other items count either way.
  return never_owned(game, item) || (!info(item).consumable() && tab_of(item) != Tab::toys);
}

}  // namespace

void sc_gui_button_clicked_type0(o_gui_panel_external& dialog) {
  const Item item = dialog.content.item.value();
  // Asked before buying, because the purchase can change what never_owned() answers.
  const bool padlocked = is_padlocked(dialog.game, item);
  const bool bought = buy(dialog.game, item);
  dialog.unlocked_item = bought && padlocked;
  sc_gui_external_exit(dialog, bought ? dlg_none : dlg_insufficient_coins);
}

void sc_gui_button_clicked_type8(o_gui_panel_external& dialog) {
  dialog.unlocked_item = unlock_early(dialog.game, dialog.content.item.value(), dialog.content.unlock_price);
  if (auto* shop = dialog.game.first<o_gui_shop_external>(); shop && dialog.unlocked_item)
    shop->total_items_bought += purchases_per_unlock;
  sc_gui_external_exit(dialog, dialog.unlocked_item ? dlg_none : dlg_insufficient_coins);
}

void sc_gui_button_clicked_type14(o_gui_panel_external& dialog) {
  Game& game = dialog.game;
  if (!owns(game, Item::energy_potion)) {
    // A bought potion is not drunk yet: the same kind of dialog opens again, and its button then
    // finds a potion to use.
    sc_gui_external_exit(dialog, buy_energy_potion(game) ? dlg_out_of_energy : dlg_insufficient_coins);
    return;
  }
  sc_flurry(game, "Used 'Energy from GUI' potion");
  drink_energy_potion(game);
  game.record.used_external_energy_potion = true;
  sc_gui_external_exit(dialog);
}

void sc_gui_button_clicked_type17(o_gui_panel_external& dialog) {
  // A child who can still play goes on with the game; otherwise the next dialog offers the new
  // potion.
  const DialogType once_bought = dialog.record._can_play ? dlg_none : dlg_out_of_energy;
  sc_gui_external_exit(dialog, buy_energy_potion(dialog.game) ? once_bought : dlg_insufficient_coins);
}

}  // namespace pemma
