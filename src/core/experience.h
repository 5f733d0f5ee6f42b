#pragma once

#include "core/basics.h"

namespace pemma {

/// Drops what an activity earned as a heart, in the first room that has a spot for one.
void pay_activity_experience(Game& game);
/// Eases the bar towards the experience, and raises the level when the bar is full.
void update_experience(Game& game);

}  // namespace pemma
