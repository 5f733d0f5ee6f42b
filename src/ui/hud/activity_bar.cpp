/*
 * Turns an activity's numbers into a share between empty and full and draws it as frame, fill and
 * label, in that order.
 */
#include "ui/hud/activity_bar.h"

#include <algorithm>

#include "assets/fonts.h"
#include "assets/ui/hud.h"
#include "characters/surroundings.h"
#include "core/text.h"
#include "ui/hud/gauge.h"

namespace pemma {
namespace {

constexpr double bar_scale = 0.85 * sf;

Point bar_size(const Game& game) { return game.library.box(s_gui_progress_hud).size() * bar_scale; }

}  // namespace

double Activity::share_done() const {
  // An activity that fills: 3 of 4 gives 0.75. A max of 0 gives 0 instead of a division by zero.
  if (current <= max) return max > 0 ? std::max(0.0, current / max) : 0;
  // An activity that empties: from 10 down to 2, a current of 4 gives (10 - 4) / (10 - 2) = 0.75.
  // A current above initial is held at 0.
  return initial > max ? std::max(0.0, (initial - current) / (initial - max)) : 0;
}

void sc_draw_activity_progress(const Game& game, Canvas& canvas, const Activity& activity,
                               std::optional<Point> anchor) {
  if (room_is_dark(game)) return;
  const Point size = bar_size(game);
  // The anchor is the middle of the top edge, so half the width leads to the left corner.
  const Point corner = anchor.value_or(bar_at_bottom(game, game.room_size.x / 2)) - Point{size.x / 2, 0};
  const Look look{.scale = bar_scale, .alpha = activity.alpha};

  canvas.draw(s_gui_progress_hud, corner, look);
  draw_fill(game, canvas, s_gui_progress_hud_filled, activity.share_done(), corner + Point{16, 16} * bar_scale, look);
  sc_draw_text_with_shadow_color(canvas, activity.label, corner + size / 2 - Point{0, 3 * bar_scale},
                                 {.font = f_main, .scale = bar_scale, .alpha = activity.alpha});
}

Point bar_at_bottom(const Game& game, double x) { return {x, game.room_size.y - 117 * sf}; }

Point bar_from_corner(const Game& game, Point top_left) { return top_left + Point{bar_size(game).x / 2, 0}; }

}  // namespace pemma
