#pragma once

#include "core/place.h"

namespace pemma {

Place book_place();

}  // namespace pemma
