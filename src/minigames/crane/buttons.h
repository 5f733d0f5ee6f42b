#pragma once

#include "core/object.h"

namespace pemma {

class o_crane;

/// Moves the crane to one side for as long as it is held.
class o_crane_button_move : public Object {
 public:
  /// `side` is -1 for the left and 1 for the right.
  o_crane_button_move(Game& owner, o_crane& crane, int side);

  void update() override;

 private:
  o_crane& crane_;
  int side_;
  bool down_ = false;
};

/// Drops the claw, and stays down until it is open again at the top.
class o_crane_button_drop : public Object {
 public:
  o_crane_button_drop(Game& owner, o_crane& crane);

  void update() override;

 private:
  o_crane& crane_;
};

}  // namespace pemma
