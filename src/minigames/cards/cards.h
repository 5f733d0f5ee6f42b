#pragma once

#include "core/place.h"

namespace pemma {

Place cards_place();

}  // namespace pemma
