#pragma once

#include "base/cache.h"
#include "base/error.h"

namespace bake {

/// Bakes all assets and finds those that would disappoint in the game: an empty or clipped picture,
/// one with fewer frames than it needs, a silent or clipping sound.
Faults check(const fs::path& assets, const Cache& cache);

}  // namespace bake
