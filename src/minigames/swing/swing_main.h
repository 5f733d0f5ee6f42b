#pragma once

#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {

/// The swing with the child on it, which the player pulls aside and lets go. It stands at its pivot, and its angle
/// is above 0 while the seat is on the right.
class o_swing_main : public Object {
 public:
  explicit o_swing_main(Game& owner);

  void update() override;
  void draw(Canvas& canvas) override;

 private:
  void laugh_now_and_then();
  void answer_pointer();
  void let_go();
  void sway();
  /// A point beside the rope. The pieces part a little from the true circle, so each axis has its own radius.
  Point on_rope(double beside, Point radius) const;

  bool pressed_ = false;
  Countdown hold_;
  double swing_speed_ = 0;
  double next_max_angle_ = 0;
  Pulse breath_{.low = -2 * sf, .high = 3 * sf, .rate = 0.25 * sf, .value = 0};
  bool laughing_ = false;
  Countdown until_face_changes_;
};

}  // namespace pemma
