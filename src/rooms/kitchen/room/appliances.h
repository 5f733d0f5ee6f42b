#pragma once

#include "economy/stock.h"
#include "progression/unlock_effect.h"
#include "props/tap_prop.h"
#include "ui/badges.h"

// The toaster and the juicer are for sale, and show it in the same way.

namespace pemma {

inline Padlock appliance_padlock(const TapProp& appliance) { return {appliance.pos, 0.6}; }

inline void draw_appliance(const TapProp& appliance, Canvas& canvas, Item item, Picture locked, bool glows = true) {
  const Game& game = appliance.game;
  const Padlock padlock = appliance_padlock(appliance);
  canvas.draw(is_unlocked(game, item) ? appliance.picture : locked, appliance.pos, appliance.look());
  if (glows) appliance.draw_glow(canvas);
  if (!owns(game, item)) draw_padlock(canvas, padlock.at, padlock.scale);
  sc_draw_unlock_effect(game, canvas, appliance);
}

}  // namespace pemma
