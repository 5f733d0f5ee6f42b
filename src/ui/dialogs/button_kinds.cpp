/*
 * Maps each type of dialog button to its looks and its action. The dialog buttons call kind_of
 * anew for each drawing and each tap, so caption and effect follow the state of the game while a
 * dialog is open. The actions take the panel they sit on, mostly log an analytics event, and close
 * that panel, at times naming the dialog that comes next. Those that buy or unlock are declared in
 * the header and are only referred to in the table here.
 */
#include "ui/dialogs/button_kinds.h"

#include <algorithm>
#include <array>

#include "assets/ui/dialogs.h"
#include "core/save.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/links.h"
#include "ui/dialogs/hooks.h"
#include "ui/dialogs/pages/pages.h"
#include "ui/dialogs/panel.h"

namespace pemma {
namespace {

using enum ButtonColour;

void just_close(o_gui_panel_external& panel) { sc_gui_external_exit(panel); }

// Pays nothing itself: the reward is paid by sc_gui_button_clicked_type25, behind the ACCEPT
// button.
void sc_gui_button_clicked_type1(o_gui_panel_external& panel) {
  sc_flurry(panel.game, "Clicked 'Watch Video Ad'");
  show_rewarded_video(panel.game);
  sc_gui_external_exit(panel, dlg_bonus_earned);
}

void sc_gui_button_clicked_type23(o_gui_panel_external& panel) {
  // Claims the gift boxes before the panel starts to close; without a box the loop does nothing,
  // and the button acts like FREE Coins.
  for (GiftBox& box : panel.game.each<GiftBox>()) box.claim();
  sc_gui_button_clicked_type1(panel);
}

void sc_gui_button_clicked_type24(o_gui_panel_external& panel) {
  sc_flurry(panel.game, "Declined Video Ad");
  sc_gui_external_exit(panel);
}

void sc_gui_button_clicked_type25(o_gui_panel_external& panel) {
  sc_flurry(panel.game, "Claimed Video Ad reward");
  pay_video_reward(panel);
  sc_play_sound(panel.game, sd_purchase);
  sc_gui_external_exit(panel);
}

void sc_gui_button_clicked_type2(o_gui_panel_external& panel) {
  sc_flurry(panel.game, "Clicked on 'Play and Win'");
  sc_goto_room(panel.game, Room::park);
  sc_gui_external_exit(panel);
}

void go_to_shop(o_gui_panel_external& panel) {
  sc_flurry(panel.game, "Clicked on 'Buy More Coins'");
  sc_gui_external_exit(panel, dlg_insufficient_coins);
}

// Serves both faces of this button, so the event logged is the same whether a potion is used or
// bought.
void use_or_buy_potion(o_gui_panel_external& panel) {
  sc_flurry(panel.game, "Clicked on 'Buy Energy'");
  sc_gui_button_clicked_type14(panel);
}

// Either answer ends the asking for good.
void answer_rate_prompt(o_gui_panel_external& panel, std::string_view event, Link link) {
  sc_gui_external_exit(panel);
  // Marked before the link opens, so the answer counts even if the player does not come back from
  // the mail or the store.
  mark_done(panel.game, panel.record._rated);
  sc_flurry(panel.game, event);
  open_link(panel.game, link);
}

void sc_gui_button_clicked_type10(o_gui_panel_external& panel) {
  answer_rate_prompt(panel, "Clicked on 'Send Feedback'", Link::feedback_mail);
}

void sc_gui_button_clicked_type11(o_gui_panel_external& panel) {
  answer_rate_prompt(panel, "Clicked on 'Rate Us'", Link::store);
}

void exit_game(o_gui_panel_external& panel) {
  // Must come before quit(), so that the progress is saved while the game still runs.
  sc_force_save(panel.game);
  panel.game.quit();
}

// The captions passed in end in spaces, because the button appends the price directly: "Buy  " at
// a cost of 50 reads "Buy  50", followed by the coin icon.
constexpr ButtonFace price(std::string_view verb, double size) {
  return {
      .caption = verb, .caption_size = size, .icon = s_gui_external_currency_icon, .icon_size = 0.75, .priced = true};
}

/// One of the three in the column beside an item.
constexpr ButtonFace choice(std::string_view caption, double size, Picture icon, double icon_size, bool priced) {
  // The fields are filled by position, so a change to the order in ButtonFace must be made here
  // too. The last value turns on small_print.
  return {caption, size, green, icon, icon_size, priced, true};
}

// Searched by type, so the order of the rows is free and need not match the gaps in ButtonType.
// The size must be kept in step with the number of rows.
constexpr std::array<ButtonKind, 20> kinds{{
    {btn_buy, choice("Buy  ", 1, s_gui_external_currency_icon, 0.6, true), sc_gui_button_clicked_type0},
    {btn_unlock, choice("Unlock  ", 0.95, s_gui_external_currency_icon, 0.6, true), sc_gui_button_clicked_type8},
    {btn_free_coins, choice("FREE Coins", 1, s_gui_external_popcorn_icon, 0.6 * sf, false),
     sc_gui_button_clicked_type1},
    {btn_play_and_earn, choice("Play and Earn", 1, s_gui_external_currency_icon, 0.55, false),
     sc_gui_button_clicked_type2},
    {btn_resume, {"RESUME", 0.8}, just_close},
    {btn_buy_more_coins, {"BUY NOW!", 0.8}, go_to_shop},
    {btn_unlock_early, price("Unlock  ", 0.75), sc_gui_button_clicked_type8},
    {btn_send_feedback, {"SEND FEEDBACK", 0.7}, sc_gui_button_clicked_type10},
    {btn_rate_us, {"RATE US", 0.85, blue}, sc_gui_button_clicked_type11},
    {btn_use_or_buy_potion, price("Buy  ", 0.8), use_or_buy_potion},
    {btn_back, {"BACK", 0.85, pink}, just_close},
    {btn_go, {"GO!", 0.9}, sc_gui_button_clicked_type16},
    {btn_buy_energy, price("Buy  ", 0.8), sc_gui_button_clicked_type17},
    {btn_video_yes, {"YES!"}, sc_gui_button_clicked_type23},
    {btn_video_no, {"NO", 1, pink}, sc_gui_button_clicked_type24},
    {btn_accept_bonus, {"ACCEPT", 1, blue}, sc_gui_button_clicked_type25},
    {btn_exit_game, {"EXIT", 0.99}, exit_game},
    {btn_cancel, {"CANCEL", 1, blue}, just_close},
    {btn_attention_back, {.caption = "BACK", .caption_size = 0.85, .plate_size = 0.75}, just_close},
    {btn_accept_terms, {"Accept"}, just_close},
}};

constexpr ButtonKind use_owned_potion{
    btn_use_or_buy_potion, {"Use Potion!", 0.8, green, s_gui_external_potion_icon, 0.55}, use_or_buy_potion};
// Keeps the type of the button it stands in for, but leads to the park instead of the shop.
constexpr ButtonKind win_coins_on_touch_laptop{
    btn_buy_more_coins, {"PLAY AND WIN!", 0.75}, sc_gui_button_clicked_type2};

}  // namespace

// The special cases must come before the table, which has a plain row for both of these types. The
// reference returned points to a constant and stays valid throughout the run.
const ButtonKind& kind_of(const Game& game, ButtonType type) {
  if (type == btn_use_or_buy_potion && owns(game, Item::energy_potion)) return use_owned_potion;
  if (type == btn_buy_more_coins && game.record._demo2in1) return win_coins_on_touch_laptop;
  // The result is used without a test for the end of the table, so every ButtonType needs a row.
  return *std::ranges::find(kinds, type, &ButtonKind::type);
}

}  // namespace pemma
