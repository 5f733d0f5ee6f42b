/*
 * Cuts bar fills to a share and writes seconds as clock text.
 */
#include "ui/hud/gauge.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game.h"

namespace pemma {

void draw_fill(const Game& game, Canvas& canvas, Picture fill, double share, Point corner, const Look& look) {
  const Point size = game.library.box(fill).size();
  if (share > 0) canvas.draw_part(fill, {0, 0, size.x * std::min(share, 1.0), size.y}, corner, look);
}

std::string minutes_and_seconds(int seconds) {
  // Negative seconds show as 00:00; from 6000 on, the minutes take three digits.
  const int left = std::max(0, seconds);
  return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

}  // namespace pemma
