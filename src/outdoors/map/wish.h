#pragma once

#include "core/basics.h"

namespace pemma {

/// Every nine undisturbed seconds on the map, the child looks in with a wish.
void count_down_to_wish(Game& game);

}  // namespace pemma
