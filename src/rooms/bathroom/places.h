/*
 * Declares the call that adds the bathroom's rooms to the places.
 */
#pragma once

#include "core/place.h"

namespace pemma {

void add_bathroom_places(Places& places);

}  // namespace pemma
