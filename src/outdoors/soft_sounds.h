#pragma once

#include "core/game.h"
#include "flow/sound.h"

// The car and the canary are heard from near and from far, so each play brings its own gain.

namespace pemma {

inline void play_softly(Game& game, Sound sound, double gain) {
  game.audio.set_gain(sound, gain);
  sc_play_sound(game, sound);
}

inline void keep_playing_softly(Game& game, Sound sound, double gain) {
  if (!game.audio.is_playing(sound)) play_softly(game, sound, gain);
}

}  // namespace pemma
