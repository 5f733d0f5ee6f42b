/*
 * Declares the call that enters the wardrobe among the places.
 */
#pragma once

#include "core/place.h"

namespace pemma {

void add_wardrobe_room(Places& places);

}  // namespace pemma
