#pragma once

#include "core/basics.h"

namespace pemma {

/// One tile of a speech bubble's frame.
Point bubble_tile_size(const Game& game);

/// Draws the paper and the frame of a speech bubble of any size. Its top left corner can pop out.
void draw_speech_bubble(const Game& game, Canvas& canvas, const Box& area, double alpha = 1, double corner_scale = 1);

}  // namespace pemma
