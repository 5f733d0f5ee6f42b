/*
 * Sets the dialogs apart by data, so that what differs between them is looked up by type rather
 * than branched on. A row of the table ties a type to its panel size, the function that paints its
 * page, its placed buttons and the steps run as it is set up, dismissed or closed. Whatever a row
 * leaves out keeps the default from DialogKind: an X, no extra steps, and the layer under the
 * level-up.
 */
#include "ui/dialogs/kinds.h"

#include <algorithm>
#include <stdexcept>

#include "ui/dialogs/pages/pages.h"

namespace pemma {
namespace {

using enum PanelSize;

// Where buttons stand, from the panel's centre.
constexpr Point bottom{0, 236};
constexpr Point beside_child{115, 250};
// Mirror images about the centre line, for dialogs that offer a pair of buttons.
constexpr Point bottom_left{-240, 250};
constexpr Point bottom_right{240, 250};
// Three buttons down the right-hand side, 140 apart: -95, 45, 185. Move them together, or the gaps
// become uneven.
constexpr Point column_top{300, -95};
constexpr Point column_middle{300, 45};
constexpr Point column_bottom{300, 185};

}  // namespace

// Searches the rows from the top and returns a reference into the table. The table is built once,
// on the first call, and not altered afterwards, so the reference stays good. A second row of the
// same type would not be reached.
const DialogKind& kind_of(DialogType type) {
  // Rows without field names follow the order of DialogKind: type, size, draw, buttons, set_up. A
  // row with a set_up step but no placed buttons therefore writes an empty {} first.
  static const std::vector<DialogKind> kinds{
      {dlg_buy_item,
       large,
       sc_draw_gui_dialog_type0,
       {{btn_buy, column_top}, {btn_free_coins, column_middle}, {btn_play_and_earn, column_bottom}}},
      {dlg_locked_item,
       large,
       sc_draw_gui_dialog_type1,
       {{btn_unlock, column_top}, {btn_free_coins, column_middle}, {btn_play_and_earn, column_bottom}}},
      {dlg_how_to_make, large, sc_draw_gui_dialog_type2},
      {.type = dlg_pause,
       .size = small,
       .draw = sc_draw_gui_dialog_type3,
       .buttons = {{btn_resume, bottom}},
       .set_up = sc_create_gui_dialog_small_button,
       .has_exit = false},
      {dlg_offline, large, sc_draw_gui_dialog_type4},
      {dlg_insufficient_coins, small, sc_draw_gui_dialog_type6, {{btn_buy_more_coins, beside_child}}},
      {dlg_all_unlocked, small, sc_draw_gui_dialog_type7},
      {dlg_unlock_early, small, sc_draw_gui_dialog_type8, {{btn_unlock_early, beside_child}}},
      {dlg_must_rest, small, sc_draw_gui_dialog_type9},
      {dlg_rate_us, large, sc_draw_gui_dialog_type10, {{btn_send_feedback, bottom_left}, {btn_rate_us, bottom_right}}},
      {dlg_plain_text, large, sc_draw_gui_dialog_type12},
      {dlg_parents_info, large, sc_draw_gui_dialog_type13, {}, add_parents_handle},
      {dlg_out_of_energy, small, sc_draw_gui_dialog_type14, {{btn_use_or_buy_potion, beside_child}}},
      {.type = dlg_place_preview,
       .size = small,
       .draw = sc_draw_gui_dialog_type15,
       .set_up = add_preview_buttons,
       .closed = preview_closed},
      {dlg_buy_energy, small, sc_draw_gui_dialog_type16, {{btn_buy_energy, beside_child}}},
      {dlg_credits, large, sc_draw_gui_dialog_type19},
      {.type = dlg_toys,
       .size = small,
       .draw = sc_draw_gui_dialog_type20,
       .set_up = sc_create_toys_list,
       .closed = give_chosen_toy},
      {dlg_challenges, large, sc_draw_gui_dialog_type21, {}, add_challenges_handle},
      {dlg_trophies, small, sc_draw_gui_dialog_type22},
      {.type = dlg_daily_gift, .size = large, .draw = sc_draw_gui_dialog_type23, .closed = hand_out_daily_gift},
      {dlg_bonus_offer, large, sc_draw_gui_dialog_type24, {{btn_video_yes, bottom_left}, {btn_video_no, bottom_right}}},
      {.type = dlg_bonus_earned,
       .size = small,
       .draw = sc_draw_gui_dialog_type25,
       .buttons = {{btn_accept_bonus, {0, 262}}},
       .dismissed = pay_video_reward},
      {dlg_exit_confirm, large, sc_draw_gui_dialog_type27, {{btn_exit_game, bottom_left}, {btn_cancel, bottom_right}}},
      {dlg_attention, small, sc_draw_gui_dialog_type28, {{btn_attention_back, beside_child}}},
      {.type = dlg_share_image,
       .size = small,
       .draw = sc_draw_gui_dialog_type29,
       .set_up = sc_create_share_button_external,
       .layer = DialogLayer::over_level_up},
      {.type = dlg_trophy_earned,
       .size = small,
       .draw = sc_draw_gui_dialog_type30,
       .layer = DialogLayer::over_level_up},
      {.type = dlg_terms_of_use,
       .size = small,
       .draw = sc_draw_gui_dialog_type31,
       .buttons = {{btn_accept_terms, {89, 362}}},
       .set_up = add_terms_links,
       .has_exit = false,
       .closed = accept_terms,
       .layer = DialogLayer::over_curtain},
  };
  const auto found = std::ranges::find(kinds, type, &DialogKind::type);
  // A type with no row stops here, before the end iterator could be dereferenced.
  if (found == kinds.end()) throw std::out_of_range("no such dialog");
  return *found;
}

}  // namespace pemma
