#pragma once

#include "core/controls/timers.h"
#include "outdoors/pool/plaything.h"

namespace pemma {

/// The toy boat, which rocks at the far side of the pool and glides along it when it is pushed.
class o_pool_boat : public Plaything {
 public:
  explicit o_pool_boat(Game& owner);

  void update() override;
  void draw(Canvas& canvas) override;
  void draw_shadow(Canvas& canvas) const;

 private:
  void wait_for_push();
  void glide();

  Pulse rocking_{.low = -4 * sf, .high = sf, .rate = 0.1 * sf, .value = 0, .rising = false};
  Countdown glide_;
  double water_index_ = 0;
};

bool sc_is_touching_boat(const Game& game);

}  // namespace pemma
