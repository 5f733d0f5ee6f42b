#pragma once

#include "core/basics.h"

// What each dialog shows, and the steps of its own. The table in kinds.cpp puts them together.

namespace pemma {

class PanelPainter;
class o_gui_panel_external;

// items.cpp
void sc_draw_gui_dialog_type0(const PanelPainter& paint);   ///< dlg_buy_item
void sc_draw_gui_dialog_type1(const PanelPainter& paint);   ///< dlg_locked_item
void sc_draw_gui_dialog_type2(const PanelPainter& paint);   ///< dlg_how_to_make
void sc_draw_gui_dialog_type6(const PanelPainter& paint);   ///< dlg_insufficient_coins
void sc_draw_gui_dialog_type7(const PanelPainter& paint);   ///< dlg_all_unlocked
void sc_draw_gui_dialog_type8(const PanelPainter& paint);   ///< dlg_unlock_early
void sc_draw_gui_dialog_type14(const PanelPainter& paint);  ///< dlg_out_of_energy
void sc_draw_gui_dialog_type16(const PanelPainter& paint);  ///< dlg_buy_energy

// notices.cpp
void sc_draw_gui_dialog_type4(const PanelPainter& paint);   ///< dlg_offline
void sc_draw_gui_dialog_type9(const PanelPainter& paint);   ///< dlg_must_rest
void sc_draw_gui_dialog_type12(const PanelPainter& paint);  ///< dlg_plain_text
void sc_draw_gui_dialog_type28(const PanelPainter& paint);  ///< dlg_attention
void sc_draw_gui_dialog_type27(const PanelPainter& paint);  ///< dlg_exit_confirm
void sc_draw_gui_dialog_type10(const PanelPainter& paint);  ///< dlg_rate_us
void sc_draw_gui_dialog_type29(const PanelPainter& paint);  ///< dlg_share_image
void sc_create_share_button_external(o_gui_panel_external& panel);

// pause.cpp
void sc_draw_gui_dialog_type3(const PanelPainter& paint);  ///< dlg_pause
void sc_create_gui_dialog_small_button(o_gui_panel_external& panel);

// place_preview.cpp
void sc_draw_gui_dialog_type15(const PanelPainter& paint);  ///< dlg_place_preview
void add_preview_buttons(o_gui_panel_external& panel);
void preview_closed(o_gui_panel_external& panel);
void sc_gui_button_clicked_type16(o_gui_panel_external& panel);

// challenges.cpp
void sc_draw_gui_dialog_type21(const PanelPainter& paint);  ///< dlg_challenges
void add_challenges_handle(o_gui_panel_external& panel);

// toys.cpp
void sc_draw_gui_dialog_type20(const PanelPainter& paint);  ///< dlg_toys
void sc_create_toys_list(o_gui_panel_external& panel);
void give_chosen_toy(o_gui_panel_external& panel);

// gifts.cpp
void sc_draw_gui_dialog_type23(const PanelPainter& paint);  ///< dlg_daily_gift
void hand_out_daily_gift(o_gui_panel_external& panel);
void sc_draw_gui_dialog_type24(const PanelPainter& paint);  ///< dlg_bonus_offer
void sc_draw_gui_dialog_type25(const PanelPainter& paint);  ///< dlg_bonus_earned
void pay_video_reward(o_gui_panel_external& panel);

// trophies.cpp
void sc_draw_gui_dialog_type22(const PanelPainter& paint);  ///< dlg_trophies
void sc_draw_gui_dialog_type30(const PanelPainter& paint);  ///< dlg_trophy_earned
/// Adds the "Scoreboard" button, which the trophies dialog does not have by itself.
void sc_create_gui_achievement_button(o_gui_panel_external& panel, Point offset);

// grown_ups.cpp
void sc_draw_gui_dialog_type13(const PanelPainter& paint);  ///< dlg_parents_info
void add_parents_handle(o_gui_panel_external& panel);
void sc_draw_gui_dialog_type19(const PanelPainter& paint);  ///< dlg_credits
void sc_draw_gui_dialog_type31(const PanelPainter& paint);  ///< dlg_terms_of_use
void add_terms_links(o_gui_panel_external& panel);
void accept_terms(o_gui_panel_external& panel);

}  // namespace pemma
