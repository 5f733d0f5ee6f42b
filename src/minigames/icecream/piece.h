#pragma once

#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {

/// One piece of the ice cream: it drops from the top of the room, pops into shape, and glows away once served.
class o_icecream_object : public Object {
 public:
  o_icecream_object(Game& owner, Picture shown, Point landing);

  void update() override;
  void draw(Canvas& /*canvas*/) override {}
  void draw_gui(Canvas& canvas) override { draw_glowing(canvas); }

  void draw_glowing(Canvas& canvas) const;
  void serve(double frames) { served_.start(frames); }

 private:
  double target_y_;
  Countdown served_;
  Pulse glow_{.high = 0.5, .rate = 0.05};
};

}  // namespace pemma
