/*
 * Declares the call that enters the television room among the places.
 */
#pragma once

#include "core/place.h"

namespace pemma {

void add_tv_room(Places& places);

}  // namespace pemma
