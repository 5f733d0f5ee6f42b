#pragma once

#include <string_view>

#include "core/basics.h"
#include "engine/graphics/look.h"

namespace pemma {

/// Draws a caption over a dark copy of itself. The style's scale is the one drawn, so it includes `sf`.
void sc_draw_text_with_shadow(Canvas& canvas, std::string_view text, Point at, const TextStyle& style);
void sc_draw_text_with_shadow_color(Canvas& canvas, std::string_view text, Point at, const TextStyle& style,
                                    Colour shadow, double drop = 4 * sf);

}  // namespace pemma
