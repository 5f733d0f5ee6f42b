/*
 * Decides what a tap on one of the shop's buttons leads to. During the tutorial it can only bring
 * up an explanation; afterwards a button with an item tries to use, unlock or buy it, and one
 * without an item offers coins for a video. Refusals and questions go back through the panel,
 * which shows them.
 */
#include "ui/shop/entry.h"

#include "assets/economy/shop.h"
#include "characters/hands.h"
#include "core/save.h"
#include "core/services.h"
#include "core/tutorials.h"
#include "economy/buying.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "services/ads.h"
#include "services/analytics.h"

namespace pemma {

o_gui_shop_button::o_gui_shop_button(Game& owner, o_gui_shop_external& parent, Point offset, std::optional<Item> sold)
    : ShopControl(owner, parent, offset, s_gui_shop_button,
                  {.gate = TapGate::none, .on_screen = true, .shrinks = true}),
      item(sold) {}

// The narrator fades out of the way while she waits for this very tap.
bool o_gui_shop_button::enabled() const { return !narrator_is_visible(game); }

void o_gui_shop_button::tapped() {
  if (!game.tutorial_finished()) {
    explain_shopping();
  } else if (item) {
    sc_gui_shop_button_click_behavior(*item);
  } else {
    give_free_coins();
  }
}

void o_gui_shop_button::explain_shopping() {
  // Explains once, on the clothes tab only. This check comes before `item` is read, which has to
  // hold a value from here on.
  if (game.room() != Room::shop || shop.tab() != Tab::clothes || record._tutorial_shop_tab) return;
  if (info(*item).kind == ItemInfo::Kind::always_owned) return;
  sc_create_tutorial(game, tut_shop2, 2);
  sc_hide_gui_hand(game);
  mark_done(game, record._tutorial_shop_tab);
}

// The order of the cases matters. Owned items that are not used up leave before the price is
// looked at, so using them needs no coins. Funds come next, measured by the unlock price while the
// item is locked: with 40 coins and an unlock price of 50 she is refused, even if the item itself
// costs 30.
void o_gui_shop_button::sc_gui_shop_button_click_behavior(Item sold) {
  const ItemInfo& about = info(sold);
  const bool locked = !is_unlocked(game, sold);
  if (!locked && !about.consumable() && owns(game, sold)) {
    use_fish_tank(game, sold);
  } else if (record._stars < (locked ? about.unlock_price : about.price)) {
    shop.refuse();
  } else if (sold == Item::large_fish_tank && !owns(game, Item::small_fish_tank)) {
    shop.sc_shop_transition_to_panel(dlg_attention,
                                     {.text = "You must first buy the#previous fish tank before#you can upgrade it!"});
  } else if (locked) {
    shop.sc_shop_transition_to_panel(dlg_unlock_early, {.item = sold});
  } else if (owned(game, sold) < max_owned && buy(game, sold)) {
    ++shop.total_items_bought;
  }
}

void o_gui_shop_button::give_free_coins() {
  // Without a video ready no coins are given; the dialog then depends on whether the game is
  // online.
  if (!rewarded_video_ready(game)) {
    sc_play_sound(game, sd_refusal);
    shop.sc_shop_transition_to_panel(game.services.web().online() ? dlg_no_video : dlg_offline);
    return;
  }
  sc_flurry(game, "Clicked 'Watch Video Ad' from Shop");
  // Paid before the video, and kept at once: she sees them straight away.
  record._stars += video_reward;
  save_now(game, record._stars);
  show_rewarded_video(game);
}

}  // namespace pemma
