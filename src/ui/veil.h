#pragma once

#include "core/game.h"
#include "core/text.h"

namespace pemma {

/// Dims the room behind a panel, in a deep plum that keeps it friendly.
inline void draw_veil(const Game& game, Canvas& canvas, double strength) {
  canvas.fill(game.room_box(), {deep_plum, strength});
}

}  // namespace pemma
