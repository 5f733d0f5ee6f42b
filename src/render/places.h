/*
 * Offers one function, which adds further places to the given Places.
 */
#pragma once

#include "core/place.h"

namespace pemma {

void add_logo_places(Places& places);

}  // namespace pemma
