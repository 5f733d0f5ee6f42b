#pragma once

#include "flow/place.h"

namespace pemma {

void add_pool(Places& places);

}  // namespace pemma
