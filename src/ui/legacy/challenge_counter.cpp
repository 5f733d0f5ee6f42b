/*
 * Paints a count in a rimmed disc on a button, taking the button's position and alpha and leaving
 * the button unchanged.
 */
#include "ui/legacy/challenge_counter.h"

#include "assets/fonts.h"
#include "core/object.h"
#include "core/text.h"
#include "progression/challenges.h"

namespace pemma {

void sc_gui_draw_challenge_counter(const Object& button, Canvas& canvas) {
  // The offset grows with the button's scale, but the badge itself keeps its size.
  const Point centre = button.pos + Point{26, -33} * (button.scale * sf);
  const int segments = button.game.low_quality() ? 32 : 64;
  canvas.fill_ellipse(Box::around(centre, 15 * sf, 15 * sf), {colour::white, button.alpha}, segments);
  // The smaller red disc leaves a white rim.
  canvas.fill_ellipse(Box::around(centre, 13 * sf, 13 * sf), {colour::red, button.alpha}, segments);
  sc_draw_text_with_shadow_color(canvas, std::to_string(sc_challenge_get_active_count(button.game)),
                                 centre + Point{0, 2 * sf}, {.font = f_main, .scale = 0.8 * sf, .alpha = button.alpha},
                                 colour::black, sf);
}

}  // namespace pemma
