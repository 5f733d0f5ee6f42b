#pragma once

#include "core/place.h"

namespace pemma {

Place swing_place();

}  // namespace pemma
