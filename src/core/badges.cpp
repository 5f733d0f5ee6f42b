/*
 * Draws small marks at a given spot and keeps no state; the energy bolt and its box share
 * energy_icon_size, so that the box fits what is drawn.
 */
#include "core/badges.h"

#include "assets/fonts.h"
#include "assets/ui/hud.h"
#include "core/game.h"
#include "core/text.h"

namespace pemma {

void draw_padlock(Canvas& canvas, Point at, Scale size, double alpha) {
  canvas.draw(s_gui_lock, at, {.scale = size * sf, .alpha = alpha});
}

void draw_stock_badge(Canvas& canvas, Point at, int count, double size, double alpha) {
  size *= 0.7;  // any larger, and it hides the thing that it counts
  // At a size of 1 the picture is drawn at 0.7 and the number at 0.7 * 0.6 = 0.42.
  canvas.draw(s_gui_amount, at, {.scale = size, .alpha = alpha});
  sc_draw_text_with_shadow(canvas, std::to_string(count), at, {.font = f_main, .scale = size * sf, .alpha = alpha});
}

namespace {
constexpr double energy_icon_size = 0.7;
}

void sc_draw_energy_icon_unavailable(const Game& game, Canvas& canvas, Point at) {
  constexpr double alpha = 0.8;
  canvas.draw(s_gui_energy, at, {.scale = energy_icon_size, .alpha = alpha});
  // Red goes over the plain bolt at a changing alpha, so the bolt stays visible even when the red
  // has faded to 0.
  canvas.draw(s_gui_energy, at,
              {.scale = energy_icon_size, .tint = colour::red, .alpha = alpha * game.record.energy_icon_alpha});
}

Box energy_icon_unavailable_box(const Game& game, Point at) {
  const Box drawn = game.library.box(s_gui_energy);
  return Box::between(at + drawn.top_left() * energy_icon_size,
                      at + Point{drawn.right, drawn.bottom} * energy_icon_size);
}

void draw_text_plate(Canvas& canvas, const Box& words, double alpha) {
  const Point size = words.size();
  // The margin grows with the height of the words: 100 by 20 gives half sizes of 59 and 14.4, a
  // plate of 118 by 28.8.
  const Box plate = Box::around(words.centre(), size.x / 2 + 0.45 * size.y, 0.72 * size.y);
  canvas.draw_stretched(s_hud_text_plate, plate, {.alpha = alpha});
}

void draw_floor_shadow(Canvas& canvas, const Box& area, double alpha) {
  constexpr Colour plum{74, 35, 80};
  canvas.fill_ellipse(area, {plum, alpha});
}

}  // namespace pemma
