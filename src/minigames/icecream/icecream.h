#pragma once

#include "flow/place.h"

namespace pemma {

Place icecream_place();

}  // namespace pemma
