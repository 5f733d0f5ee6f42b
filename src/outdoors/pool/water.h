#pragma once

#include "core/object.h"

namespace pemma {

/// An unseen post on the rim, at which the swimmer turns.
class o_pool_mask : public Object {
 public:
  o_pool_mask(Game& owner, Point at);

  bool on_far_rim() const { return pos.y <= 1155 * factor; }
};

void create_rim(Game& game);
/// Whether a point of the room lies on the open water.
bool is_on_water(const Game& game, Point point);
void make_ripple(Game& game, Point at);
void make_splash(Game& game, Point at);

}  // namespace pemma
