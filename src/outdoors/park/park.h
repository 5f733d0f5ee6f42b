#pragma once

#include "flow/place.h"

namespace pemma {

void add_park(Places& places);

}  // namespace pemma
