#pragma once

#include "core/place.h"

namespace pemma {

/// The title room, with its three cards and its row of round buttons.
Place home_screen();

}  // namespace pemma
