#pragma once

#include "flow/place.h"

namespace pemma {

Place crane_place();

}  // namespace pemma
