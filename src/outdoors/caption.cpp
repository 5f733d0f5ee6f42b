/*
 * Draws the rim first and the shadowed text over it; the rim's width follows the vertical scale.
 */
#include "outdoors/caption.h"

#include "ui/text.h"

namespace pemma {

void draw_rimmed_caption(Canvas& canvas, std::string_view text, Point at, const TextStyle& style) {
  draw_text_rim(canvas, text, at, style, {110, 56, 24}, 3.5 * style.scale.y);
  sc_draw_text_with_shadow_color(canvas, text, at, style);
}

}  // namespace pemma
