#pragma once

#include <string_view>

#include "core/basics.h"
#include "core/text.h"
#include "engine/graphics/look.h"

// The panels of the older interface, and their lettering.

namespace pemma {

/// One tile's width and height, which the older panels are measured in.
Point tile_size(const Game& game);
/// Fills an area with a panel, whose frame is its outermost tiles.
void draw_tiled_panel(const Game& game, Canvas& canvas, const Box& area);

TextStyle older_lettering(double size = 1, Align align = Align::centre, Colour colour = cream);
void draw_older_text(Canvas& canvas, std::string_view text, Point at, const TextStyle& style = older_lettering());

}  // namespace pemma
