#pragma once

#include "core/place.h"

namespace pemma {

Place balloons_place();

}  // namespace pemma
