#pragma once

#include "core/controls/tap_gate.h"
#include "core/object.h"

namespace pemma {

class o_bathtub_pemma;

/// Something to play with in the bath. The child draws it, between herself and her foam.
class BathToy : public Object {
 protected:
  BathToy(Game& owner, Point at, Picture shown) : Object(owner, at, shown) { visible = false; }

  /// One frame of play.
  void amuse();
};

/// Floats the duck and the octopus, if they are owned and not in the water yet.
void sc_bathtub_spawn_toys(const o_bathtub_pemma& child);

}  // namespace pemma
