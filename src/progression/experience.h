#pragma once

#include "core/record/record.h"

namespace pemma {

/// Where a room's rewards land, in the design space.
struct RewardSpot {
  Room room;
  Point at;
  double depth;
  Character character;
};

/// Null in a room that has none.
const RewardSpot* reward_spot(Room room);

/// Drops what an activity earned as a heart, in the first room that has a spot for one.
void pay_activity_experience(Game& game);
/// Eases the bar towards the experience, and raises the level when the bar is full.
void update_experience(Game& game);

}  // namespace pemma
