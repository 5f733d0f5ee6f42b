#pragma once

#include "core/basics.h"

// What each dialog shows, and the steps of its own. The table in kinds.cpp puts them together.

namespace pemma {

class PanelPainter;
class o_gui_panel_external;

// items.cpp
void draw_buy_item(const PanelPainter& paint);
void draw_locked_item(const PanelPainter& paint);
void draw_how_to_make(const PanelPainter& paint);
void draw_insufficient_coins(const PanelPainter& paint);
void draw_all_unlocked(const PanelPainter& paint);
void draw_unlock_early(const PanelPainter& paint);
void draw_out_of_energy(const PanelPainter& paint);
void draw_buy_energy(const PanelPainter& paint);

// notices.cpp
void draw_offline(const PanelPainter& paint);
void draw_must_rest(const PanelPainter& paint);
void draw_plain_text(const PanelPainter& paint);
void draw_attention(const PanelPainter& paint);
void draw_exit_confirm(const PanelPainter& paint);
void draw_rate_us(const PanelPainter& paint);
void draw_share_image(const PanelPainter& paint);
void add_share_buttons(o_gui_panel_external& panel);

// pause.cpp
void draw_pause(const PanelPainter& paint);
void add_setting_buttons(o_gui_panel_external& panel);

// place_preview.cpp
void draw_place_preview(const PanelPainter& paint);
void add_preview_buttons(o_gui_panel_external& panel);
void travel_to_previewed_place(o_gui_panel_external& panel);

// challenges.cpp
void draw_challenges(const PanelPainter& paint);
void add_challenges_handle(o_gui_panel_external& panel);

// toys.cpp
void draw_toys(const PanelPainter& paint);
void sc_create_toys_list(o_gui_panel_external& panel);
void give_chosen_toy(o_gui_panel_external& panel);

// gifts.cpp
void draw_daily_gift(const PanelPainter& paint);
void hand_out_daily_gift(o_gui_panel_external& panel);
void draw_bonus_offer(const PanelPainter& paint);
void draw_bonus_earned(const PanelPainter& paint);
void pay_video_reward(o_gui_panel_external& panel);

// trophies.cpp
void draw_trophies(const PanelPainter& paint);
void draw_trophy_earned(const PanelPainter& paint);
/// Adds the "Scoreboard" button, which the trophies dialog does not have by itself.
void sc_create_gui_achievement_button(o_gui_panel_external& panel, Point offset);

// grown_ups.cpp
void draw_parents_info(const PanelPainter& paint);
void add_parents_handle(o_gui_panel_external& panel);
void draw_credits(const PanelPainter& paint);
void draw_terms_of_use(const PanelPainter& paint);
void add_terms_links(o_gui_panel_external& panel);
void accept_terms(o_gui_panel_external& panel);

}  // namespace pemma
