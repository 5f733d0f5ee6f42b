#pragma once

#include "progression/padlock.h"

// The toaster and the juicer are for sale, and show it in the same way.

namespace pemma {

inline constexpr double appliance_padlock_size = 0.6;

template <class Appliance>
void draw_appliance(const Appliance& appliance, Canvas& canvas, Item item, Picture locked, bool glows = true) {
  canvas.draw(is_unlocked(appliance.game, item) ? appliance.picture : locked, appliance.pos, appliance.look());
  if (glows) appliance.draw_glow(canvas);
  draw_padlock_of(appliance, item, canvas);
}

}  // namespace pemma
