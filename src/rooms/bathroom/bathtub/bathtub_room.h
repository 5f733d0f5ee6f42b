#pragma once

#include "core/place.h"

namespace pemma {

/// The foam bath, in which she is washed step by step.
Place bathtub_place();

}  // namespace pemma
