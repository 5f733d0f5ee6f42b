/*
 * Declares the single call that puts the outdoor rooms into Places.
 */
#pragma once

#include "core/place.h"

namespace pemma {

void add_outdoor_places(Places& places);

}  // namespace pemma
