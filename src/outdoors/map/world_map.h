/*
 * Enters the world map in the table of places.
 */
#pragma once

#include "core/place.h"

namespace pemma {

void add_world_map(Places& places);

}  // namespace pemma
