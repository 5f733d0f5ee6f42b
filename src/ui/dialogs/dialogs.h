#pragma once

#include <optional>
#include <string>

#include "core/catalog.h"

namespace pemma {

enum DialogType {
  dlg_no_video = -4,  ///< the attention dialog, saying that no video is ready
  dlg_none = -1,      ///< as a follow-up: the game goes on
  dlg_buy_item = 0,
  dlg_locked_item = 1,
  dlg_how_to_make = 2,
  dlg_pause = 3,
  dlg_offline = 4,
  dlg_insufficient_coins = 6,
  dlg_all_unlocked = 7,
  dlg_unlock_early = 8,
  dlg_must_rest = 9,
  dlg_rate_us = 10,
  dlg_plain_text = 12,
  dlg_parents_info = 13,
  dlg_out_of_energy = 14,
  dlg_place_preview = 15,
  dlg_buy_energy = 16,
  dlg_credits = 19,
  dlg_toys = 20,
  dlg_challenges = 21,
  dlg_trophies = 22,
  dlg_daily_gift = 23,
  dlg_bonus_offer = 24,
  dlg_bonus_earned = 25,
  dlg_exit_confirm = 27,
  dlg_attention = 28,
  dlg_share_image = 29,
  dlg_trophy_earned = 30,
  dlg_terms_of_use = 31,
};

/// What a dialog is about. An item brings its own name, prices, level and picture.
struct DialogContent {
  std::string text{};  ///< the message, or the name of the previewed place
  std::optional<Item> item{};
  Picture picture{};                  ///< shown in place of the item's own, such as a food still raw
  int frame = 0;                      ///< of that picture; for a trophy just earned, the Trophy
  std::optional<int> unlock_price{};  ///< in place of the item's own
  std::optional<int> level{};         ///< likewise
};

/// Opens a dialog, and pauses the game unless the shop or a result panel holds it already.
void sc_create_gui_dialog_external(Game& game, DialogType type, const DialogContent& content = {});

/// Pauses the game and opens the pause dialog.
void sc_create_pause_panel(Game& game);

/// Opens the attention dialog.
void tell_player(Game& game, std::string text);

void sc_create_daily_reward_dialog(Game& game);
/// Says that the energy is out, and offers the potion.
void sc_create_energy_dialog(Game& game);

// Each of these opens the dialog that says why not, and is true when it did.
bool refuse_during_tutorial(Game& game);
/// While she cannot play: offers the potion or, during the tutorial, says that she must rest.
bool refuse_without_energy(Game& game);
/// Offers to unlock the item or, once it is unlocked, to buy it.
bool offer_unless_owned(Game& game, Item item);

/// The dialog by which a list offers an item: to unlock it, to buy it, or to say that the coins do not suffice.
DialogType list_offer_for(const Game& game, Item item);

/// How far the pause dialog has opened; 0 while there is none.
double pause_dialog_scale(const Game& game);

enum class DialogLayer { under_level_up, over_level_up, over_curtain };
void draw_dialogs(Game& game, Canvas& canvas, DialogLayer which);

}  // namespace pemma
