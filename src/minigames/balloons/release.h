#pragma once

#include "core/controls/timers.h"
#include "minigames/balloons/balloon.h"

namespace pemma {

/// Lets the balloons go: with every stage sooner, faster and more often black, and later from the sides and in
/// formations.
class BalloonRelease {
 public:
  BalloonRelease(Game& game, BalloonReferee& referee) : game_(game), referee_(referee) {}

  void update(int stage);

 private:
  void release(int stage);
  void sc_spawn_blossom(o_balloon& leader);
  Point start_for(Flight::Heading heading);

  Game& game_;
  BalloonReferee& referee_;
  double step_count_ = 0;
  Countdown blossom_cooldown_;
};

}  // namespace pemma
