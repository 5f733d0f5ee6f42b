#pragma once

#include "core/place.h"

namespace pemma {

Place crane_place();

}  // namespace pemma
