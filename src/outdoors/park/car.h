#pragma once

#include "characters/surroundings.h"

namespace pemma {

/// The path along the front of the park, down which the ride-on car comes when the child has waited for it.
class o_park_road : public Object, public CarRoad {
 public:
  explicit o_park_road(Game& owner) : Object(owner) { visible = false; }

  void send_car() override;
};

}  // namespace pemma
