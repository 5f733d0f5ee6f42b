#pragma once

#include "core/place.h"

namespace pemma {

/// The picture book that mom reads between the home screen and the world map.
Place intro_story();

}  // namespace pemma
