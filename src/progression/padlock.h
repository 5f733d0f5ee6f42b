#pragma once

#include "core/badges.h"
#include "economy/stock.h"
#include "progression/unlock_effect.h"

namespace pemma {

/// The answer to `padlock_for` of a thing with one padlock.
inline std::optional<Padlock> padlock_if(bool its_item, const Padlock& padlock) {
  return its_item ? std::optional(padlock) : std::nullopt;
}

/// Draws the padlock on a `Padlocked` object while its item is for sale, and the puff that takes it away.
template <class Thing>
void draw_padlock_of(const Thing& thing, Item item, Canvas& canvas) {
  if (!owns(thing.game, item)) {
    const Padlock lock = *thing.padlock_for(item);
    draw_padlock(canvas, lock.at, lock.scale, thing.alpha);
  }
  sc_draw_unlock_effect(thing.game, canvas, thing);
}

}  // namespace pemma
