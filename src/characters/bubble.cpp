#include "assets/tutorial/narrator.h"
#include "characters/requests.h"
#include "core/game.h"
#include "tutorial/speech_box.h"

namespace pemma {
namespace {

constexpr int columns = 8;
constexpr int rows_inside = 5;

}  // namespace

void sc_draw_request_bubble(const Game& game, Canvas& canvas, Point at, const BubbleIcon& icon, double speaker_x) {
  const Point tile = game.library.box(s_gui_bubble_parts).size();
  const bool opens_right = speaker_x < game.room_size.x / 2;
  const Point anchor = at + Point{-78, 15} * factor;
  const Point top_left = anchor - Point{(opens_right ? 1 : columns) * tile.x, (rows_inside + 1) * tile.y};
  const Box inside = Box::between(top_left + tile, {top_left.x + (columns - 1) * tile.x, anchor.y});

  canvas.draw(s_gui_bubble_footnote, anchor - Point{10, 5} * factor, {.scale = {opens_right ? -1.0 : 1.0, 1}});
  draw_speech_bubble(game, canvas, Box::between(top_left, Point{inside.right, inside.bottom} + tile));
  canvas.draw(icon.picture, inside.centre(), {.frame = icon.frame, .scale = icon.scale});
}

}  // namespace pemma
