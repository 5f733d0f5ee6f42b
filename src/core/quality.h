#pragma once

#include "core/object.h"

namespace pemma {

/// Sets the graphics quality, and with it the render size.
void sc_set_quality(Game& game, Quality level);

/// How many particles a burst has: half of them at low quality.
inline int thinned(const Game& game, int particles) { return game.low_quality() ? particles / 2 : particles; }

/// Sizes the render surface by the display's shape alone. No room holds one.
class o_optimizer : public Object {
 public:
  explicit o_optimizer(Game& owner);
};

}  // namespace pemma
