#pragma once

#include "core/basics.h"

namespace pemma {

/// The clouds that the balloons fly past.
void create_balloon_clouds(Game& game);

}  // namespace pemma
