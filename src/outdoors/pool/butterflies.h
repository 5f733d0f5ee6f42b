#pragma once

#include "core/basics.h"

namespace pemma {

/// Sends up a wave of eight butterflies, each in a colour of its own.
void sc_create_butterflies(Game& game);

}  // namespace pemma
