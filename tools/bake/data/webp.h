#pragma once

#include <string>

#include "base/cache.h"
#include "pictures/bitmap.h"

namespace bake {

/// With straight alpha, and colours spread into the transparent pixels beside them, so that
/// filtering leaves no dark fringe.
std::string encode_webp(const Cache& cache, const Bitmap& page);

}  // namespace bake
