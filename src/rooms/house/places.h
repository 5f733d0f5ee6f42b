/*
 * Declares the call that adds the house's rooms to Places.
 */
#pragma once

#include "core/place.h"

namespace pemma {

void add_house_places(Places& places);

}  // namespace pemma
