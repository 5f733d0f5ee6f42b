#include "assets/tutorial/narrator.h"
#include "characters/requests.h"
#include "core/game.h"

namespace pemma {
namespace {

enum Tile { top_edge, bottom_edge, bottom_corner, top_corner, side_edge = 5 };

constexpr int columns = 8;
constexpr int rows_inside = 5;
constexpr Colour paper{255, 244, 220};

void draw_frame(Canvas& canvas, Point top_left, Point tile) {
  const auto draw_row = [&](int row, Tile end, std::optional<Tile> between) {
    const auto at = [&](int column) { return top_left + Point{column * tile.x, row * tile.y}; };
    canvas.draw(s_gui_bubble_parts, at(0), {.frame = end});
    canvas.draw(s_gui_bubble_parts, at(columns), {.frame = end, .scale = {-1, 1}});
    for (int column = 1; between && column < columns - 1; ++column)
      canvas.draw(s_gui_bubble_parts, at(column), {.frame = *between});
  };
  draw_row(0, top_corner, top_edge);
  for (int row = 1; row <= rows_inside; ++row) draw_row(row, side_edge, std::nullopt);
  draw_row(rows_inside + 1, bottom_corner, bottom_edge);
}

}  // namespace

void sc_draw_request_bubble(const Game& game, Canvas& canvas, Point at, const BubbleIcon& icon, double speaker_x) {
  const Point tile = game.library.box(s_gui_bubble_parts).size();
  const bool opens_right = speaker_x < game.room_size.x / 2;
  const Point anchor = at + Point{-78, 15} * factor;
  const Point top_left = anchor - Point{(opens_right ? 1 : columns) * tile.x, (rows_inside + 1) * tile.y};
  const Box inside = Box::between(top_left + tile, {top_left.x + (columns - 1) * tile.x, anchor.y});

  canvas.draw(s_gui_bubble_footnote, anchor - Point{10, 5} * factor, {.scale = {opens_right ? -1.0 : 1.0, 1}});
  // The paper reaches under the frame, so that no seam shows at any render size.
  canvas.fill(Box::between(inside.top_left() - tile / 4, Point{inside.right, inside.bottom} + tile / 4), {paper});
  draw_frame(canvas, top_left, tile);
  canvas.draw(icon.picture, inside.centre(), {.frame = icon.frame, .scale = icon.scale});
}

}  // namespace pemma
