#pragma once

#include "core/object.h"
#include "core/sound.h"

namespace pemma {

/// Starts rain, snow or wind, if music is switched on.
void play_weather_sound(Game& game, Sound weather, bool loop = false);
/// Leaves this as the only track playing, and starts it if need be.
void sc_stop_all_music(Game& game, Sound track);
void sc_set_sound_volume(Game& game, double gain);
/// Keeps the room's track playing, and sets the music's level against speech, the pause dialog and the curtain.
void sc_sound_behavior(Game& game);
bool is_audible(const Game& game, Sound track);

inline constexpr double music_level = 0.7;

/// Holds the music and the weather's sound, and mixes them every frame.
class o_sound : public Object {
 public:
  explicit o_sound(Game& owner);
  void update() override { sc_sound_behavior(game); }

  Voice current_music = Voice::none;
  Voice current_weather_sound = Voice::none;
};

}  // namespace pemma
