/*
 * Declares the one call that adds the bedroom to the places.
 */
#pragma once

#include "core/place.h"

namespace pemma {

void add_bedroom(Places& places);

}  // namespace pemma
