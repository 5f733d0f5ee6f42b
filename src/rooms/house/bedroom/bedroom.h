#pragma once

#include "flow/place.h"

namespace pemma {

void add_bedroom(Places& places);

}  // namespace pemma
