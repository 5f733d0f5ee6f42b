/*
 * Builds speech bubbles out of a few stretched and mirrored tiles, and decides where a speaker's
 * bubble hangs. A lower corner and a side, 1 or -1, describe a placed bubble: bubble_area() turns
 * the pair into a box, and draw_bubble() paints tail, frame and icon from it. Wish bubbles get the
 * pair from wish_bubble_corner(), request bubbles from an offset to the given point. Nothing is
 * kept between calls, so the side is worked out afresh each time.
 */
#include "characters/bubble.h"

#include <utility>

#include "assets/tutorial/narrator.h"
#include "characters/hands.h"
#include "characters/requests.h"
#include "core/game.h"

namespace pemma {
namespace {

// Size of a placed bubble in tiles, frame included, which leaves 6 by 5 inside the frame.
constexpr int columns = 8;
constexpr int rows = 7;

// The values are frame numbers of s_gui_bubble_parts, so they must match the picture. Pieces on
// the right reuse the left ones, mirrored.
enum Tile { top_edge, bottom_edge, bottom_corner, top_corner, side_edge = 5 };

constexpr Colour paper{255, 244, 220};

/// 1 to the right, -1 to the left: towards the middle of the room.
double opening_side(const Game& game, double speaker_x) { return speaker_x < game.room_size.x / 2 ? 1 : -1; }

/// `corner` is the lower one on the speaker's side, which the tail hangs from.
Box bubble_area(const Game& game, Point corner, double side) {
  const Point tile = bubble_tile_size(game);
  const Point half = Point{columns * tile.x, rows * tile.y} / 2;
  // The box lies above the corner, as y grows downwards. With 10 by 10 tiles, corner (100, 200)
  // and side 1, the centre is (140, 165) and the box spans 100 to 180 across and 130 to 200 down.
  return Box::around(corner + Point{side * half.x, -half.y}, half.x, half.y);
}

/// Judged by the hand's rest point, so that the answer does not change as it bobs.
bool hides_tutorial_pointer(const Game& game, const Box& area) {
  const auto* hand = find_hand(game, hand_tutorial_pointer);
  // Half the hand's width is the margin, so a pointer just beside the bubble counts as hidden too.
  // Without a pointer the answer is false.
  return hand && distance(Point{hand->pos.x, hand->start_y}, area) < hand->width() / 2;
}

void draw_bubble(const Game& game, Canvas& canvas, Point corner, double side, const BubbleIcon& icon) {
  const Point tile = bubble_tile_size(game);
  const Box area = bubble_area(game, corner, side);
  // The tail goes first, so that the frame paints over it where they meet.
  canvas.draw(s_gui_bubble_footnote, corner + Point{side * 10 * factor, -tile.y - 5 * factor}, {.scale = {-side, 1}});
  draw_speech_bubble(game, canvas, area);
  canvas.draw(icon.picture, area.centre(), {.frame = icon.frame, .scale = icon.scale});
}

}  // namespace

Point bubble_tile_size(const Game& game) { return game.library.box(s_gui_bubble_parts).size(); }

void draw_speech_bubble(const Game& game, Canvas& canvas, const Box& area, double alpha, double corner_scale) {
  const Point tile = bubble_tile_size(game);
  // One tile in from each side. The area must be at least two tiles wide and high, or these two
  // points cross.
  const Box inside = Box::between(area.top_left() + tile, Point{area.right, area.bottom} - tile);
  // Each edge is a single tile stretched, not repeated: a bubble 8 tiles wide scales its top edge
  // by 6.
  const double across = inside.width() / tile.x;
  const double down = inside.height() / tile.y;
  const auto piece = [&](Tile which, Point at, Scale scale) {
    canvas.draw(s_gui_bubble_parts, at, {.frame = which, .scale = scale, .alpha = alpha});
  };

  // The paper reaches under the frame, so that no seam shows at any render size.
  canvas.fill(Box::around(inside.centre(), inside.width() / 2 + 4, inside.height() / 2 + 4), {paper, alpha});
  piece(top_edge, {inside.left, area.top}, {across, 1});
  piece(bottom_edge, {inside.left, inside.bottom}, {across, 1});
  piece(side_edge, {area.left, inside.top}, {1, down});
  piece(side_edge, {area.right, inside.top}, {-1, down});
  piece(bottom_corner, {area.left, inside.bottom}, 1);
  piece(bottom_corner, {area.right, inside.bottom}, {-1, 1});
  piece(top_corner, {area.right, area.top}, {-1, 1});
  piece(top_corner, area.top_left(), corner_scale);
}

void sc_draw_request_bubble(const Game& game, Canvas& canvas, Point at, const BubbleIcon& icon, double speaker_x) {
  const Point tile = bubble_tile_size(game);
  const double side = opening_side(game, speaker_x);
  draw_bubble(game, canvas, at + Point{-78, 15} * factor + Point{side > 0 ? -tile.x : 0, tile.y}, side, icon);
}

namespace {

/// Where a speaker's wish bubble hangs from, and to which side it opens.
std::pair<Point, double> wish_bubble_corner(const Game& game, const Instance& speaker, Point temple) {
  constexpr Point tail{45, -45};
  // Uses scale.y because scale.x also carries the mirroring. The tail keeps its length at any
  // speaker size: a temple of {70, -40} at scale 0.5 gives (35 + 45, -20 - 45), so (80, -65) times
  // sf.
  const Point reach = (temple * speaker.scale.y + tail) * sf;
  const auto corner = [&](double towards) { return speaker.pos + Point{towards * reach.x, reach.y}; };

  double side = opening_side(game, speaker.pos.x);
  const Box other_way = bubble_area(game, corner(-side), -side);
  const bool room_to_turn = other_way.left >= 0 && other_way.right <= game.room_size.x;
  // The bubble turns round only if it would cover the pointer and its whole width fits into the
  // room on the other side.
  if (room_to_turn && hides_tutorial_pointer(game, bubble_area(game, corner(side), side))) side = -side;
  return {corner(side), side};
}

}  // namespace

Box wish_bubble_area(const Game& game, const Instance& speaker, Point temple) {
  // Takes the same corner as draw_wish_bubble(), so the box matches what is drawn, turned or not.
  const auto [corner, side] = wish_bubble_corner(game, speaker, temple);
  return bubble_area(game, corner, side);
}

void draw_wish_bubble(const Game& game, Canvas& canvas, const Instance& speaker, Point temple, const BubbleIcon& icon) {
  const auto [corner, side] = wish_bubble_corner(game, speaker, temple);
  draw_bubble(game, canvas, corner, side, icon);
}

}  // namespace pemma
