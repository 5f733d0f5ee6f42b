/*
 * Declares the function that adds the living room to the places.
 */
#pragma once

#include "core/place.h"

namespace pemma {

void add_living_room(Places& places);

}  // namespace pemma
