#pragma once

#include "flow/place.h"

namespace pemma {

Place swing_place();

}  // namespace pemma
