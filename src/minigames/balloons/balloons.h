#pragma once

#include "flow/place.h"

namespace pemma {

Place balloons_place();

}  // namespace pemma
