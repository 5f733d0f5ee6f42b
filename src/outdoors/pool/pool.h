#pragma once

#include "core/place.h"

namespace pemma {

void add_pool(Places& places);

}  // namespace pemma
