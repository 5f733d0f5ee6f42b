#pragma once

#include "core/object.h"

namespace pemma {

/// Stands in every room and prepares it while the curtain is still down.
class o_room_init : public Object {
 public:
  explicit o_room_init(Game& owner);
};

}  // namespace pemma
