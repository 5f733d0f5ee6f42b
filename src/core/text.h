#pragma once

#include <string_view>

#include "core/basics.h"
#include "engine/graphics/look.h"

namespace pemma {

inline constexpr Colour cream{251, 247, 197};
inline constexpr Colour butter{255, 226, 110};  ///< for what stands out on purple
inline constexpr Colour berry{214, 40, 88};     ///< for what stands out on cream
inline constexpr Colour deep_plum{52, 22, 86};  ///< for shadows and veils; black looks muddy on these colours

/// Draws a cream caption over a dark copy of itself. The style's scale is the one drawn, so it includes `sf`.
void sc_draw_text_with_shadow(Canvas& canvas, std::string_view text, Point at, const TextStyle& style);
/// The same in the style's own colour, over a copy that lies `drop` lower. It wraps as the style says.
void sc_draw_text_with_shadow_color(Canvas& canvas, std::string_view text, Point at, const TextStyle& style,
                                    Colour shadow = deep_plum, double drop = 4 * sf);
/// Draws the rim round a text, which is then drawn over it. The width is in room units.
void draw_text_rim(Canvas& canvas, std::string_view text, Point at, const TextStyle& style, Colour rim,
                   double rim_width);

}  // namespace pemma
