/*
 * Declares the call that enters the front-end rooms into a caller's table.
 */
#pragma once

#include "core/place.h"

namespace pemma {

void add_front_end_places(Places& places);

}  // namespace pemma
