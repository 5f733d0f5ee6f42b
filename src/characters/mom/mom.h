#pragma once

#include "core/object.h"

namespace pemma {

/// Asks mom to pop up at the room's spot and say a line. She may decline: a line is dropped, never queued.
void sc_set_mom_stats(Game& game, Sound line);

/// Mom on a visit: she grows out of nothing, says her line and fades away.
class o_mom : public Object {
 public:
  o_mom(Game& owner, Point at, double facing, Sound line);

  void update() override;
  void draw(Canvas& canvas) override;

 private:
  enum class Phase { growing, speaking, fading };

  void take_depth();

  Sound voiceline_;
  double facing_;
  Picture torso_;
  double torso_frame_ = 0;
  Phase phase_ = Phase::growing;
  double steps_ = 0;
};

}  // namespace pemma
