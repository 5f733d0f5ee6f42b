#pragma once

#include "core/basics.h"

namespace pemma {

/// Lets a shower of balloons rise from below the screen.
void release_balloons(Game& game);

}  // namespace pemma
