#pragma once

#include "outdoors/pool/plaything.h"

namespace pemma {

/// The beach ball, which bounces lower and lower until it lies still.
class o_pool_ball : public Plaything {
 public:
  explicit o_pool_ball(Game& owner);

  void update() override;
  void draw(Canvas& canvas) override;

 private:
  enum class Motion { resting, rising, falling };

  void wait_for_kick();
  void hit_ground();

  double start_y_;
  double peak_ = 0;  ///< the height of this flight
  Motion motion_ = Motion::resting;
};

}  // namespace pemma
