#include "economy/buying.h"

#include "assets/sounds.h"
#include "core/energy.h"
#include "core/needs.h"
#include "core/save.h"
#include "economy/shop/shop_panel.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "progression/progression.h"
#include "services/analytics.h"
#include "services/notifications.h"
#include "ui/dialogs/panel.h"

namespace pemma {
namespace {

/// An early unlock counts as this many purchases towards the experience of a visit to the shop.
constexpr int purchases_per_unlock = 5;

/// Hands over one of an item that has been paid for.
void sc_gui_shop_buy_item(Game& game, Item item) {
  give_item(game, item);
  note_first_ownership(game, item);
  use_fish_tank(game, item);
}

bool pay_for(Game& game, Item item, int price, Sound sound) {
  if (game.record._stars < price) return false;
  game.record._stars -= price;
  sc_gui_shop_buy_item(game, item);
  sc_play_sound(game, sound);
  sc_force_save(game);
  return true;
}

bool buy_energy_potion(Game& game) {
  return pay_for(game, Item::energy_potion, info(Item::energy_potion).price, sd_purchase);
}

/// Whether something in the rooms wears a padlock until this item is bought.
bool is_padlocked(const Game& game, Item item) {
  return never_owned(game, item) || (!info(item).consumable() && tab_of(item) != Tab::toys);
}

}  // namespace

bool buy(Game& game, Item item) {
  if (!pay_for(game, item, info(item).price, sd_purchase)) return false;
  sc_flurry(game, "Bought " + std::string(info(item).name));
  return true;
}

bool unlock_early(Game& game, Item item, std::optional<int> price) {
  if (!pay_for(game, item, price.value_or(info(item).unlock_price), sd_unlock)) return false;
  unlock_item(game, item);
  sc_flurry(game, "Unlocked " + std::string(info(item).name));
  if (auto* shop = game.first<o_gui_shop_external>()) shop->total_items_bought += purchases_per_unlock;
  sc_check_all_unlocked(game);
  return true;
}

void drink_energy_potion(Game& game) {
  sc_cancel_notification(game, "woke_up");
  refill_all_needs(game);
  take_item(game, Item::energy_potion);
  fill_energy(game);
  sc_play_sound(game, sd_unlock);
  sc_force_save(game);
}

void sc_gui_button_clicked_type0(o_gui_panel_external& dialog) {
  const Item item = dialog.content.item.value();
  const bool padlocked = is_padlocked(dialog.game, item);
  const bool bought = buy(dialog.game, item);
  dialog.unlocked_item = bought && padlocked;
  sc_gui_external_exit(dialog, bought ? dlg_none : dlg_insufficient_coins);
}

void sc_gui_button_clicked_type8(o_gui_panel_external& dialog) {
  dialog.unlocked_item = unlock_early(dialog.game, dialog.content.item.value(), dialog.content.unlock_price);
  sc_gui_external_exit(dialog, dialog.unlocked_item ? dlg_none : dlg_insufficient_coins);
}

void sc_gui_button_clicked_type14(o_gui_panel_external& dialog) {
  Game& game = dialog.game;
  if (!owns(game, Item::energy_potion)) {
    sc_gui_external_exit(dialog, buy_energy_potion(game) ? dlg_out_of_energy : dlg_insufficient_coins);
    return;
  }
  sc_flurry(game, "Used 'Energy from GUI' potion");
  drink_energy_potion(game);
  game.record.used_external_energy_potion = true;
  sc_gui_external_exit(dialog);
}

void sc_gui_button_clicked_type17(o_gui_panel_external& dialog) {
  const DialogType once_bought = dialog.record._can_play ? dlg_none : dlg_out_of_energy;
  sc_gui_external_exit(dialog, buy_energy_potion(dialog.game) ? once_bought : dlg_insufficient_coins);
}

}  // namespace pemma
