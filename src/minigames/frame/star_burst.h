#pragma once

#include "core/object.h"

namespace pemma {

/// The stars that fly from a goal.
class o_star_burst : public Object {
 public:
  enum class Pace { steady, doubled };

  o_star_burst(Game& owner, Pace pace, double largest = 0.7);

  void update() override { stars_.advance(game.step()); }
  void draw(Canvas& canvas) override { stars_.draw(canvas); }

  void burst(Point at, int count) { stars_.emit(at, count); }

 private:
  Particles stars_;
};

}  // namespace pemma
