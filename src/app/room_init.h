#pragma once

#include "core/object.h"

namespace pemma {

/// Stands in every room and prepares it while the curtain is still down.
class o_room_init : public Object {
 public:
  explicit o_room_init(Game& owner);
};

/// Brings the game up in the two rooms that start it, and prepares any other.
void enter_room(Game& game);

}  // namespace pemma
