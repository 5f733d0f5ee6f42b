#pragma once

#include "core/basics.h"

namespace pemma {

/// The three birds over the town and the car on its road.
void create_map_traffic(Game& game);

}  // namespace pemma
