#pragma once

#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {

/// After the tutorial, the park's name plate now and then showers coins under the words "Earn Coins!".
class o_worldmap_promotion : public Object {
 public:
  o_worldmap_promotion(Game& owner, double park_y);

  void update() override;
  void draw(Canvas& canvas) override;

 private:
  void throw_coins();
  void draw_caption(Canvas& canvas) const;

  Particles coins_;
  Pulse text_y_;
  Countdown animation_delay_;
  double animation_time_ = 0;
  double coin_steps_ = 0;
};

}  // namespace pemma
