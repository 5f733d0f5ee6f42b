/*
 * Names the kinds of dialog button and declares the two functions that put a button or a corner X
 * on a panel.
 */
#pragma once

#include "core/basics.h"

namespace pemma {

class o_gui_panel_external;

// The values have gaps, so they cannot serve as array indices; kind_of looks a type up by search,
// and a new one needs a row in its table.
enum ButtonType {
  btn_buy = 0,
  btn_free_coins = 1,
  btn_play_and_earn = 2,
  btn_resume = 3,
  btn_buy_more_coins = 6,
  btn_unlock_early = 8,
  btn_send_feedback = 10,
  btn_rate_us = 11,
  btn_use_or_buy_potion = 14,
  btn_back = 15,
  btn_go = 16,
  btn_buy_energy = 17,
  btn_video_yes = 23,
  btn_video_no = 24,
  btn_accept_bonus = 25,
  btn_unlock = 27,
  btn_exit_game = 28,
  btn_cancel = 29,
  btn_attention_back = 30,
  btn_accept_terms = 31,
};

// Offsets are design units from the panel's centre.

void sc_create_gui_dialog_button_external(o_gui_panel_external& panel, Point offset, ButtonType type, double size = 1);
void sc_create_gui_dialog_exit_button(o_gui_panel_external& panel, Point offset);

}  // namespace pemma
