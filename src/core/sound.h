#pragma once

#include "core/basics.h"
#include "engine/assets/handles.h"
#include "engine/audio/audio.h"

namespace pemma {

/// Plays an effect or a line once, if sound is switched on.
Voice sc_play_sound(Game& game, Sound sound);
/// Starts a sound unless it is playing. Called every frame, it makes a loop that resumes after a pause.
void keep_playing(Game& game, Sound sound);
void sc_stop_sound(Game& game, Sound sound);
/// Silences voices and props. Music, weather and the interface's own sounds play on.
void sc_stop_all_sounds(Game& game);
/// Whether the room's speech is playing, or mom, who may walk into any room, is speaking.
bool sc_someone_is_talking(const Game& game);
/// Whether the sound is one of the folder's.
bool comes_from(const Game& game, Sound sound, Folder source);

}  // namespace pemma
