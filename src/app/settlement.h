#pragma once

#include "core/basics.h"

namespace pemma {

/// Behind the closed curtain, settles the room being left and saves: nothing that was earned or not yet used up
/// disappears with it.
void settle_room(Game& game);

}  // namespace pemma
