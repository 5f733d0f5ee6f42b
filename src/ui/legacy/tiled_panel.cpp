/*
 * Draws the older panels from a sheet of nine tiles and letters them in a matching style. The
 * panel goes down from the back to the front: a plain fill, four stretched edges, then four
 * corners over the ends of the edges. The size of one tile sets both the thickness of the frame
 * and the area left inside it.
 */
#include "ui/legacy/tiled_panel.h"

#include "assets/fonts.h"
#include "assets/ui/legacy.h"
#include "core/game.h"

namespace pemma {
namespace {

// The values serve as frame numbers in s_gui_panel_parts, so their order has to follow the sheet.
// The fill stands in for `inside`, which still holds number 4 so that `right` stays 5.
enum class Tile { left, bottom_left, bottom, bottom_right, inside, right, top_left, top, top_right };

constexpr Colour panel_colour{182, 49, 97};

}  // namespace

Point tile_size(const Game& game) { return game.library.box(s_gui_panel_parts).size(); }

// An edge is one tile, stretched, and it reaches under the corners: that way no seam shows at any render size.
void draw_tiled_panel(const Game& game, Canvas& canvas, const Box& area) {
  const Point tile = tile_size(game);
  const Box inside = Box::between(area.top_left() + tile, area.top_left() + area.size() - tile);
  // One unit larger than `inside` on each side. With 50 by 50 tiles and an area from (0, 0) to
  // (400, 300), `inside` runs from (50, 50) to (350, 250) and `under` from (49, 49) to (351, 251).
  // An area less than two tiles wide or high would make opposite corners overlap.
  const Box under = Box::around(inside.centre(), inside.width() / 2 + 1, inside.height() / 2 + 1);
  const auto lay = [&](Tile which, const Box& place) {
    canvas.draw_stretched(s_gui_panel_parts, place, {.frame = which});
  };
  canvas.fill(under, {panel_colour});
  lay(Tile::top, {under.left, area.top, under.right, inside.top});
  lay(Tile::bottom, {under.left, inside.bottom, under.right, area.bottom});
  lay(Tile::left, {area.left, under.top, inside.left, under.bottom});
  lay(Tile::right, {inside.right, under.top, area.right, under.bottom});
  lay(Tile::top_left, {area.left, area.top, inside.left, inside.top});
  lay(Tile::top_right, {inside.right, area.top, area.right, inside.top});
  lay(Tile::bottom_left, {area.left, inside.bottom, inside.left, area.bottom});
  lay(Tile::bottom_right, {inside.right, inside.bottom, area.right, area.bottom});
}

TextStyle older_lettering(double size, Align align, Colour colour) {
  return {.font = f_main, .scale = size * sf, .colour = colour, .align = align};
}

void draw_older_text(Canvas& canvas, std::string_view text, Point at, const TextStyle& style) {
  sc_draw_text_with_shadow_color(canvas, text, at, style, colour::black, 4 * style.scale.y);
}

}  // namespace pemma
