/*
 * Draws captions that stand out from their background by first drawing recoloured copies of the
 * same text behind them.
 */
#include "core/text.h"

#include "engine/graphics/canvas.h"

namespace pemma {

void sc_draw_text_with_shadow(Canvas& canvas, std::string_view text, Point at, const TextStyle& style) {
  TextStyle front = style;
  front.colour = cream;
  // The drop follows the vertical scale: at a scale of 0.5 the shadow lies 2 lower.
  sc_draw_text_with_shadow_color(canvas, text, at, front, deep_plum, 4 * style.scale.y);
}

void sc_draw_text_with_shadow_color(Canvas& canvas, std::string_view text, Point at, const TextStyle& style,
                                    Colour shadow, double drop) {
  TextStyle behind = style;
  behind.colour = shadow;
  canvas.text(text, at + Point{0, drop}, behind);
  canvas.text(text, at, style);
}

void draw_text_rim(Canvas& canvas, std::string_view text, Point at, const TextStyle& style, Colour rim,
                   double rim_width) {
  TextStyle behind = style;
  behind.colour = rim;
  // At a style alpha of 0.5 each of the eight copies is drawn at 0.25.
  behind.alpha *= style.alpha;  // the copies add up, and would outlast a fading text
  for (int degrees = 0; degrees < 360; degrees += 45) canvas.text(text, at + polar(rim_width, degrees), behind);
}

}  // namespace pemma
