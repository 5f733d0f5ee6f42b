#pragma once

#include "core/place.h"

namespace pemma {

void add_park(Places& places);

}  // namespace pemma
