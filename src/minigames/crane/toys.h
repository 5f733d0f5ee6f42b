#pragma once

#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {

/// The prize, which glows on the machine's floor. The crane draws it between its fingers.
class o_crane_toys : public Object {
 public:
  enum class State { standing, hooked, delivered };

  /// A prize slides from stage 7 on.
  o_crane_toys(Game& owner, int stage);

  void update() override;
  void draw_in_claw(Canvas& canvas) const;

  State state() const { return state_; }
  /// Where it is heading along the floor, and how fast.
  const Pulse& slide() const { return slide_; }
  void hook(const Object& crane);
  void deliver();

 private:
  void pulse();
  void fade_out();

  State state_ = State::standing;
  Pulse slide_;
  Pulse glow_{.high = 0.8, .rate = 0.05};
  const Object* crane_ = nullptr;
  Point last_pos_;  ///< on the floor, from where it fades over to the claw
};

/// A row of the toys that cannot be won, behind or in front of the crane. It dims to show off a new prize. Dimmed,
/// the whole pile is one picture behind the prize, so that no toy shows through another or over the prize; the front
/// row comes forward as the pile lights up.
class o_crane_pile : public Object {
 public:
  enum class Row { back, front };
  static constexpr double dimmed = 0.2;

  o_crane_pile(Game& owner, Row row);

  void draw(Canvas& canvas) override;

 private:
  Row row_;
  Surface picture_;  ///< the back row holds the whole pile, the front row itself
  Point corner_;
};

}  // namespace pemma
