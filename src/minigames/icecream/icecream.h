#pragma once

#include "core/place.h"

namespace pemma {

Place icecream_place();

}  // namespace pemma
