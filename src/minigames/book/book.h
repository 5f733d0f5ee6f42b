#pragma once

#include "flow/place.h"

namespace pemma {

Place book_place();

}  // namespace pemma
