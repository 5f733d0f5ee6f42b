#pragma once

#include <string>

#include "core/basics.h"
#include "engine/graphics/look.h"

// What the HUD's bars and clocks have in common.

namespace pemma {

/// Draws the left share of a bar's fill, from its top left corner.
void draw_fill(const Game& game, Canvas& canvas, Picture fill, double share, Point corner, const Look& look);

/// "05:07"
std::string minutes_and_seconds(int seconds);

}  // namespace pemma
