#pragma once

#include "core/object.h"

namespace pemma {

/// A puddle that a bath has left on the floor. It stays, even across launches, until it is mopped up.
class o_bathroom_water : public Object {
 public:
  /// `cell` is its row of the record's table.
  o_bathroom_water(Game& owner, int cell);

  /// One frame under the moving mop.
  void wipe();

 private:
  void dry();

  int cell_;
};

/// Puts the saved puddles back, and adds one if she has been showered since the last.
void sc_spawn_bathroom_water(Game& game);

}  // namespace pemma
