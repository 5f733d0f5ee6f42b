/*
 * Measures the words in the same style that draws them, so the plate fits at each size, and lays
 * the plate down before the text.
 */
#include "minigames/frame/invitation.h"

#include "assets/fonts.h"
#include "core/badges.h"
#include "core/text.h"
#include "engine/graphics/canvas.h"

namespace pemma {

void draw_invitation(Canvas& canvas, std::string_view text, Point centre, double size) {
  const TextStyle style{.font = f_main, .scale = size, .colour = cream};
  const Point half = canvas.measure(text, style) / 2;
  draw_text_plate(canvas, Box::around(centre, half.x, half.y));
  sc_draw_text_with_shadow(canvas, text, centre, style);
}

}  // namespace pemma
