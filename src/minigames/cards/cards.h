#pragma once

#include "flow/place.h"

namespace pemma {

Place cards_place();

}  // namespace pemma
