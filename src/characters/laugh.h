#pragma once

#include "assets/characters/pemma.h"
#include "core/game.h"
#include "flow/sound.h"

namespace pemma {

/// The child giggles or laughs aloud, unless she is at it already.
inline void giggle_or_laugh(Game& game, Sound laugh = sd_laugh) {
  if (!game.audio.is_playing(sd_cute) && !game.audio.is_playing(laugh))
    sc_play_sound(game, game.random.pick({sd_cute, laugh}));
}

}  // namespace pemma
