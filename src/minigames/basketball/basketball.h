#pragma once

#include "core/place.h"

namespace pemma {

Place basketball_place();

}  // namespace pemma
