#pragma once

#include "base/cache.h"

namespace bake {

/// Bakes all assets. Writes only the files that differ, removes those that are no longer made,
/// and throws before touching any if an asset is bad.
void build(const fs::path& assets, const fs::path& data, const fs::path& headers, const Cache& cache);

}  // namespace bake
