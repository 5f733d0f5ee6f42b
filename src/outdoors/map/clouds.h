#pragma once

#include "core/basics.h"

namespace pemma {

/// The ring of clouds round the map.
void create_map_clouds(Game& game);

}  // namespace pemma
