/*
 * Declares the function through which the shop's places are added.
 */
#pragma once

#include "core/place.h"

namespace pemma {

void add_shop_places(Places& places);

}  // namespace pemma
