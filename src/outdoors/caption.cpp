#include "outdoors/caption.h"

#include "engine/graphics/canvas.h"
#include "ui/text.h"

namespace pemma {

void draw_rimmed_caption(Canvas& canvas, std::string_view text, Point at, const TextStyle& style) {
  TextStyle rim = style;
  rim.colour = {110, 56, 24};
  rim.alpha *= style.alpha;  // the copies add up, and would outlast a fading caption
  for (int degrees = 0; degrees < 360; degrees += 45) canvas.text(text, at + polar(3.5 * style.scale.y, degrees), rim);
  sc_draw_text_with_shadow_color(canvas, text, at, style);
}

}  // namespace pemma
