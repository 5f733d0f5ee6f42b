#pragma once

#include "core/object.h"

namespace pemma {

/// The hoop. It draws the birds and the balls between its far and its near side.
class o_basketball_table : public Object {
 public:
  explicit o_basketball_table(Game& owner);

  void update() override;
  void draw(Canvas& canvas) override;

 private:
  double base_x_;
};

/// The unseen spot in the net at which a ball is cheered.
class o_score_mask : public Object {
 public:
  explicit o_score_mask(Game& owner);
};

}  // namespace pemma
