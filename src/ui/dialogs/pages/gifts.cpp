/*
 * Paints the daily gift and the two bonus dialogs, and holds the steps that pay for them. Painting
 * just reads the record; coins and gifts are handed over when the dialog table calls those steps.
 * The big prize, the calendar and the wording share one test for a potion, so they agree.
 */
#include <algorithm>

#include "assets/ui/dialogs.h"
#include "economy/coins.h"
#include "progression/daily_gift.h"
#include "services/ads.h"
#include "ui/dialogs/pages/pages.h"
#include "ui/dialogs/painter.h"

namespace pemma {
namespace {

// Before the last calendar day a gift counts as coins without a look at the amount; from then on,
// zero coins mean a potion.
bool gift_is_potion(const Game& game, int day) { return day >= gift_days && daily_gift_coins(game, day) == 0; }

void draw_day(const PanelPainter& paint, int day, int today) {
  constexpr int most_coins_shown = 4;
  const Point leaf{205.0 * (day - 3), 228};
  paint.title("DAY " + std::to_string(day), 0.5, leaf - Point{0, 108});
  paint.picture(s_gui_daily_frame, leaf);
  if (gift_is_potion(paint.game, day)) {
    paint.picture(s_gui_daily_potion, leaf, {.scale = sf});
  } else {
    // Day 1 takes frame 0 and day 4 frame 3; later days with coins stay at frame 3.
    paint.picture(s_gui_daily_coins, leaf, {.frame = std::min(day, most_coins_shown) - 1, .scale = sf});
  }
  if (day == today) paint.caption("TODAY", 0.45, leaf - Point{0, 146}, colour::white);
  // A streak longer than the calendar ticks every leaf and marks none as today.
  if (day <= today) paint.picture(s_gui_tick, leaf + Point{55, 55}, {.scale = sf});
}

std::string gift_text(const Game& game, int day) {
  if (gift_is_potion(game, day)) return "You have earned a Happiness Potion!";
  return "You have earned +" + std::to_string(daily_gift_coins(game, day)) + " Coins!";
}

}  // namespace

// dlg_daily_gift
void sc_draw_gui_dialog_type23(const PanelPainter& paint) {
  const int today = paint.game.record._consecutive_days;
  const bool potion = gift_is_potion(paint.game, today);
  paint.prize(potion ? s_gui_daily_reward_potion : s_gui_daily_reward_coin, {0, -108}, {.scale = sf}, 0.5);
  paint.title("PLAY ON CONSECUTIVE DAYS TO WIN#FREE BIG PRIZES EACH DAY!", 0.6);
  for (int day = 1; day <= gift_days; ++day) draw_day(paint, day, today);
  paint.caption(gift_text(paint.game, today), 0.65, {0, 25});
}

// Runs once the dialog has closed, by whatever way, and before the save, so the gift is in place
// by then.
void hand_out_daily_gift(o_gui_panel_external& panel) { pay_daily_gift(panel.game); }

// dlg_bonus_offer
void sc_draw_gui_dialog_type24(const PanelPainter& paint) {
  paint.child(s_gui_external_house_pemma);
  paint.prize(s_gui_external_coin_big, {-255, -140}, {.scale = 0.5 * sf}, 0.25);
  paint.banner("BONUS OFFER", 1);
  paint.caption("Would you like to watch a short#video advertisement and earn#FREE Coins?", 0.8, {165, -20});
}

// dlg_bonus_earned
void sc_draw_gui_dialog_type25(const PanelPainter& paint) {
  paint.prize(s_gui_external_coin_big, {0, -85});
  paint.banner("BONUS EARNED", 1);
  paint.caption("You have earned#+" + std::to_string(video_reward) + " FREE Coins!", 0.8, {0, 115});
}

// Runs as soon as the X or the back key starts the closing, not once the dialog has gone.
void pay_video_reward(o_gui_panel_external& panel) { earn(panel.game, video_reward); }

}  // namespace pemma
