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
constexpr Point bottom_left{-240, 250};
constexpr Point bottom_right{240, 250};
constexpr Point column_top{300, -95};
constexpr Point column_middle{300, 45};
constexpr Point column_bottom{300, 185};

}  // namespace

const DialogKind& kind_of(DialogType type) {
  static const std::vector<DialogKind> kinds{
      {dlg_buy_item,
       large,
       draw_buy_item,
       {{btn_buy, column_top}, {btn_free_coins, column_middle}, {btn_play_and_earn, column_bottom}}},
      {dlg_locked_item,
       large,
       draw_locked_item,
       {{btn_unlock, column_top}, {btn_free_coins, column_middle}, {btn_play_and_earn, column_bottom}}},
      {dlg_how_to_make, large, draw_how_to_make},
      {.type = dlg_pause,
       .size = small,
       .draw = draw_pause,
       .buttons = {{btn_resume, bottom}},
       .set_up = add_setting_buttons,
       .has_exit = false},
      {dlg_offline, large, draw_offline},
      {dlg_insufficient_coins, small, draw_insufficient_coins, {{btn_buy_more_coins, beside_child}}},
      {dlg_all_unlocked, small, draw_all_unlocked},
      {dlg_unlock_early, small, draw_unlock_early, {{btn_unlock_early, beside_child}}},
      {dlg_must_rest, small, draw_must_rest},
      {dlg_rate_us, large, draw_rate_us, {{btn_send_feedback, bottom_left}, {btn_rate_us, bottom_right}}},
      {dlg_plain_text, large, draw_plain_text},
      {dlg_parents_info, large, draw_parents_info, {}, add_parents_handle},
      {dlg_out_of_energy, small, draw_out_of_energy, {{btn_use_or_buy_potion, beside_child}}},
      {dlg_place_preview, small, draw_place_preview, {}, add_preview_buttons},
      {dlg_buy_energy, small, draw_buy_energy, {{btn_buy_energy, beside_child}}},
      {dlg_credits, large, draw_credits},
      {.type = dlg_toys, .size = small, .draw = draw_toys, .set_up = sc_create_toys_list, .closed = give_chosen_toy},
      {dlg_challenges, large, draw_challenges, {}, add_challenges_handle},
      {dlg_trophies, small, draw_trophies},
      {.type = dlg_daily_gift, .size = large, .draw = draw_daily_gift, .closed = hand_out_daily_gift},
      {dlg_bonus_offer, large, draw_bonus_offer, {{btn_video_yes, bottom_left}, {btn_video_no, bottom_right}}},
      {.type = dlg_bonus_earned,
       .size = small,
       .draw = draw_bonus_earned,
       .buttons = {{btn_accept_bonus, {0, 262}}},
       .dismissed = pay_video_reward},
      {dlg_exit_confirm, large, draw_exit_confirm, {{btn_exit_game, bottom_left}, {btn_cancel, bottom_right}}},
      {dlg_attention, small, draw_attention, {{btn_attention_back, beside_child}}},
      {.type = dlg_share_image,
       .size = small,
       .draw = draw_share_image,
       .set_up = add_share_buttons,
       .layer = DialogLayer::over_level_up},
      {.type = dlg_trophy_earned, .size = small, .draw = draw_trophy_earned, .layer = DialogLayer::over_level_up},
      {.type = dlg_terms_of_use,
       .size = small,
       .draw = draw_terms_of_use,
       .buttons = {{btn_accept_terms, {89, 362}}},
       .set_up = add_terms_links,
       .has_exit = false,
       .closed = accept_terms,
       .layer = DialogLayer::over_curtain},
  };
  const auto found = std::ranges::find(kinds, type, &DialogKind::type);
  if (found == kinds.end()) throw std::out_of_range("no such dialog");
  return *found;
}

}  // namespace pemma
