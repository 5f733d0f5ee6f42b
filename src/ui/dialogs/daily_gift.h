#pragma once

#include "core/basics.h"

namespace pemma {

/// Brings the daily gift once a launch: counts the day into the run soon after the start, and opens the gift's
/// dialog once the screen is free of panels.
void start_daily_gift(Game& game);

}  // namespace pemma
