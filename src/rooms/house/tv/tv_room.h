#pragma once

#include "flow/place.h"

namespace pemma {

void add_tv_room(Places& places);

}  // namespace pemma
