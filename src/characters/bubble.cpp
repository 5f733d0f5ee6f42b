#include "assets/tutorial/narrator.h"
#include "characters/hands.h"
#include "characters/requests.h"
#include "core/game.h"
#include "tutorial/speech_box.h"

namespace pemma {
namespace {

constexpr int columns = 8;
constexpr int rows = 7;

Point tile_size(const Game& game) { return game.library.box(s_gui_bubble_parts).size(); }

/// 1 to the right, -1 to the left: towards the middle of the room.
double opening_side(const Game& game, double speaker_x) { return speaker_x < game.room_size.x / 2 ? 1 : -1; }

/// `corner` is the lower one on the speaker's side, which the tail hangs from.
Box bubble_area(const Game& game, Point corner, double side) {
  const Point tile = tile_size(game);
  const Point half = Point{columns * tile.x, rows * tile.y} / 2;
  return Box::around(corner + Point{side * half.x, -half.y}, half.x, half.y);
}

/// Judged by the hand's rest point, so that the answer does not change as it bobs.
bool hides_tutorial_pointer(const Game& game, const Box& area) {
  const auto* hand = find_hand(game, hand_tutorial_pointer);
  return hand && distance(Point{hand->pos.x, hand->start_y}, area) < hand->width() / 2;
}

void draw_bubble(const Game& game, Canvas& canvas, Point corner, double side, const BubbleIcon& icon) {
  const Point tile = tile_size(game);
  const Box area = bubble_area(game, corner, side);
  canvas.draw(s_gui_bubble_footnote, corner + Point{side * 10 * factor, -tile.y - 5 * factor}, {.scale = {-side, 1}});
  draw_speech_bubble(game, canvas, area);
  canvas.draw(icon.picture, area.centre(), {.frame = icon.frame, .scale = icon.scale});
}

}  // namespace

void sc_draw_request_bubble(const Game& game, Canvas& canvas, Point at, const BubbleIcon& icon, double speaker_x) {
  const Point tile = tile_size(game);
  const double side = opening_side(game, speaker_x);
  draw_bubble(game, canvas, at + Point{-78, 15} * factor + Point{side > 0 ? -tile.x : 0, tile.y}, side, icon);
}

void draw_wish_bubble(const Game& game, Canvas& canvas, const Instance& speaker, Point temple, const BubbleIcon& icon) {
  constexpr Point tail{45, -45};
  const Point reach = (temple * speaker.scale.y + tail) * sf;
  const auto corner = [&](double towards) { return speaker.pos + Point{towards * reach.x, reach.y}; };

  double side = opening_side(game, speaker.pos.x);
  const Box other_way = bubble_area(game, corner(-side), -side);
  const bool room_to_turn = other_way.left >= 0 && other_way.right <= game.room_size.x;
  if (room_to_turn && hides_tutorial_pointer(game, bubble_area(game, corner(side), side))) side = -side;
  draw_bubble(game, canvas, corner(side), side, icon);
}

}  // namespace pemma
