#pragma once

#include "core/place.h"

namespace pemma {

/// Every room of the game.
const Places& all_places();

}  // namespace pemma
