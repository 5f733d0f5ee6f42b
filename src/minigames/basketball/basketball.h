#pragma once

#include "flow/place.h"

namespace pemma {

Place basketball_place();

}  // namespace pemma
