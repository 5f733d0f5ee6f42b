#pragma once

#include "core/object.h"

namespace pemma {

/// The crane's head with its chain and fingers: it dives, closes, rises and opens again.
class o_crane : public Object {
 public:
  enum class State { ready, diving, closing, rising, opening };
  enum class Event { none, closed, reached_top };

  explicit o_crane(Game& owner);

  /// One frame of the drop.
  Event run();
  void draw(Canvas& canvas) override;

  State state() const { return state_; }
  bool at_top() const { return state_ == State::ready || state_ == State::opening; }
  /// From 0 at the floor to 1 at the top.
  double lift() const;
  void dive() { state_ = State::diving; }
  /// One frame of travel along its rail: -1 to the left, 1 to the right.
  void travel(int side);

 private:
  void enter(State next);
  void draw_chain(Canvas& canvas) const;

  State state_ = State::ready;
  double hook_angle_ = 0;
};

}  // namespace pemma
