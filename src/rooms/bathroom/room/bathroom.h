#pragma once

#include "core/place.h"

namespace pemma {

/// The bathroom: the toilet, the mop, and the ways to the mirror and the bath.
Place bathroom_place();

}  // namespace pemma
