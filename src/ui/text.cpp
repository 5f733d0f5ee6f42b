#include "ui/text.h"

#include "engine/graphics/canvas.h"

namespace pemma {

void sc_draw_text_with_shadow(Canvas& canvas, std::string_view text, Point at, const TextStyle& style) {
  TextStyle front = style;
  front.colour = cream;
  sc_draw_text_with_shadow_color(canvas, text, at, front, colour::black, 4 * style.scale.y);
}

void sc_draw_text_with_shadow_color(Canvas& canvas, std::string_view text, Point at, const TextStyle& style,
                                    Colour shadow, double drop) {
  TextStyle behind = style;
  behind.colour = shadow;
  canvas.text(text, at + Point{0, drop}, behind);
  canvas.text(text, at, style);
}

}  // namespace pemma
