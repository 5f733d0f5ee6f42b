#pragma once

#include "core/basics.h"

// The small marks that props of every room wear. A `size` of 1 is the picture as it was drawn.

namespace pemma {

void draw_padlock(Canvas& canvas, Point at, Scale size, double alpha = 1);
/// A rosette that says how many of a thing the player has.
void draw_stock_badge(Canvas& canvas, Point at, int count, double size = 1, double alpha = 1);
/// The blinking bolt on something that costs energy when there is none.
void sc_draw_energy_icon_unavailable(const Game& game, Canvas& canvas, Point at);
/// What that bolt covers.
Box energy_icon_unavailable_box(const Game& game, Point at);
/// The rounded plate behind words that float over the room.
void draw_text_plate(Canvas& canvas, const Box& words, double alpha = 1);
/// The soft ellipse under something that stands on the floor.
void draw_floor_shadow(Canvas& canvas, const Box& area, double alpha = 0.3);

}  // namespace pemma
