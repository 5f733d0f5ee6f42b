#pragma once

#include "core/basics.h"

namespace pemma {

/// Keeps the room's track playing, and sets the music's level against speech, the pause dialog and the curtain.
void mix_sounds(Game& game);

}  // namespace pemma
