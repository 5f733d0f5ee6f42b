#pragma once

#include <string_view>

#include "core/basics.h"

namespace pemma {

/// The words on a plate that tell the player how to start a game.
void draw_invitation(Canvas& canvas, std::string_view text, Point centre, double size);

}  // namespace pemma
