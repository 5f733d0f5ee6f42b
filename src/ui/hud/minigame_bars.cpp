/*
 * Draws a mini game's three boxes: coins, time and stage. draw_minigame_bars takes one Reading
 * from the running MiniGameGauges object and hands it to the time and stage boxes, while the coins
 * come from the game's record. The function for each box only chooses its text, icon and shares;
 * draw_gauge does the painting they have in common.
 */
#include "ui/hud/minigame_bars.h"

#include <cmath>

#include "assets/fonts.h"
#include "assets/ui/hud.h"
#include "core/game.h"
#include "core/text.h"
#include "ui/hud/gauge.h"

namespace pemma {
namespace {

// The values are used as frame numbers of the fill picture, so their order is tied to it.
enum FillFrame { stage_progress, plenty_of_time, some_time, little_time };

/// One of the three boxes.
struct Gauge {
  double design_x;
  std::string text;
  double text_lift = 1;
  Picture icon;
  double icon_size = 1;
  double icon_alpha = 1;
  FillFrame fill = stage_progress;
  double share = 0;
  double flash = 0;
};

void draw_gauge(const Game& game, Canvas& canvas, const Gauge& gauge) {
  const Point corner = game.at_design(gauge.design_x, 37);
  const Point fill_corner = corner + Point{16, 15} * sf;
  const Point centre = corner + game.library.box(s_gui_hud_minigames).centre() * sf;

  canvas.draw(s_gui_hud_minigames, corner, {.scale = sf});
  draw_fill(game, canvas, s_gui_hud_filled_bar, gauge.share, fill_corner, {.frame = gauge.fill, .scale = sf});
  // The flash is the same fill added on top as light, left out at low quality.
  if (!game.low_quality())
    draw_fill(game, canvas, s_gui_hud_filled_bar, gauge.share, fill_corner,
              {.frame = gauge.fill, .scale = sf, .alpha = gauge.flash, .blend = Blend::add});
  sc_draw_text_with_shadow_color(canvas, gauge.text, centre - Point{0, gauge.text_lift * sf},
                                 {.font = f_main, .scale = 1.1 * sf, .colour = cream});
  canvas.draw(gauge.icon, corner + Point{10, 52} * sf, {.scale = gauge.icon_size * sf, .alpha = gauge.icon_alpha});
}

void sc_draw_minigame_coins_earned(const Game& game, Canvas& canvas) {
  const int coins = game.record.coins_earned;
  draw_gauge(game, canvas,
             {.design_x = 450,
              .text = (coins > 0 ? "+ " : "") + std::to_string(coins),
              .icon = s_hud_minigames_coin,
              .icon_size = game.record.coins_icon_scale});
}

void sc_draw_minigame_timer_bar(const Game& game, Canvas& canvas, const MiniGameGauges::Reading& reading) {
  // With 100 frames in full, 70 shown pick plenty_of_time, 50 some_time and 20 little_time; at 20
  // the clock also turns half transparent.
  const double share = reading.time_shown / reading.time_full;
  const FillFrame running_down = share >= 0.33 ? some_time : little_time;
  // A shown time of 30 against an actual 40 gives a flash of 0.25; with no actual time the
  // division is skipped.
  draw_gauge(game, canvas,
             {.design_x = 888,
              .text = sc_draw_timer_left(reading.time_shown),
              .icon = s_gui_hud_clock,
              .icon_alpha = share > 0 && share <= 0.2 ? 0.5 : 1,
              .fill = share >= 0.67 ? plenty_of_time : running_down,
              .share = share,
              .flash = reading.time_actual > 0 ? 1 - reading.time_shown / reading.time_actual : 0});
}

void sc_draw_minigame_progress_bar(const Game& game, Canvas& canvas, const MiniGameGauges::Reading& reading) {
  draw_gauge(game, canvas,
             {.design_x = 1326,
              .text = "Stage " + std::to_string(reading.stage),
              .text_lift = 5,
              .icon = s_gui_hud_trophy,
              .share = reading.fill,
              .flash = reading.flash});
}

}  // namespace

void draw_minigame_bars(const Game& game, Canvas& canvas) {
  const auto* running = game.first<MiniGameGauges>();
  // Without a running object the default Reading is used. Its time_full of 1 makes the time share
  // 0 / 1, so the boxes show 00:00 and Stage 1 with empty bars.
  const MiniGameGauges::Reading reading = running ? running->gauges() : MiniGameGauges::Reading{};
  sc_draw_minigame_coins_earned(game, canvas);
  sc_draw_minigame_timer_bar(game, canvas, reading);
  sc_draw_minigame_progress_bar(game, canvas, reading);
}

std::string sc_draw_timer_left(double frames) {
  // A begun second counts in full: 2.5 seconds' worth of frames show as 00:03. The tolerance keeps
  // a rounding error just over a whole second from adding another.
  return minutes_and_seconds(rounded(std::ceil(frames / Global::fs - tolerance)));
}

}  // namespace pemma
