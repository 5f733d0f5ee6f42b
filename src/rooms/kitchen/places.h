/*
 * Declares the call that enters the kitchen's places in a table.
 */
#pragma once

#include "core/place.h"

namespace pemma {

void add_kitchen_places(Places& places);

}  // namespace pemma
