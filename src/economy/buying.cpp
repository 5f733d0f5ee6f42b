/*
 * Turns coins into belongings and energy potions into full needs and energy. Purchases run through
 * `pay_for`, and both buying and drinking end with a full save.
 */
#include "economy/buying.h"

#include "assets/sounds.h"
#include "core/energy.h"
#include "core/needs.h"
#include "core/save.h"
#include "economy/coins.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "services/analytics.h"
#include "services/notifications.h"

namespace pemma {
namespace {

/// Hands over one of an item that has been paid for.
void sc_gui_shop_buy_item(Game& game, Item item) {
  give_item(game, item);
  // Both this and the next call do nothing for items that don't concern them, so any item may pass
  // through.
  note_first_ownership(game, item);
  use_fish_tank(game, item);
}

}  // namespace

bool pay_for(Game& game, Item item, int price, Sound sound) {
  // Payment is the one step that can refuse, so it comes first and a refusal leaves nothing to
  // undo.
  if (!spend(game, price)) return false;
  sc_gui_shop_buy_item(game, item);
  sc_play_sound(game, sound);
  sc_force_save(game);
  return true;
}

bool buy(Game& game, Item item) {
  if (!pay_for(game, item, info(item).price, sd_purchase)) return false;
  sc_flurry(game, "Bought " + std::string(info(item).name));
  return true;
}

bool buy_energy_potion(Game& game) {
  return pay_for(game, Item::energy_potion, info(Item::energy_potion).price, sd_purchase);
}

void drink_energy_potion(Game& game) {
  sc_cancel_notification(game, "woke_up");
  refill_all_needs(game);
  take_item(game, Item::energy_potion);
  fill_energy(game);
  sc_play_sound(game, sd_unlock);
  sc_force_save(game);
}

}  // namespace pemma
