/*
 * Starts and stops the music and weather tracks, whose voices the o_sound instance holds. Without
 * that instance no track is started and no volume set.
 */
#include "flow/sound.h"

#include <algorithm>

#include "assets/music.h"
#include "core/place.h"
#include "engine/assets/manifest.h"

namespace pemma {
namespace {

constexpr int music_priority = 100;

/// Silent at first: the mixing rule sets its level.
Voice sc_play_music(Game& game, Sound sound, bool loop) {
  return game.audio.play(sound, {.loop = loop, .priority = music_priority, .gain = 0});
}

}  // namespace

// A track playing at gain 0, as sc_play_music starts it, does not count.
bool is_audible(const Game& game, Sound track) { return game.audio.is_playing(track) && game.audio.gain(track) > 0; }

void play_weather_sound(Game& game, Sound weather, bool loop) {
  auto* holder = game.first<o_sound>();
  if (holder && game.record._music) holder->current_weather_sound = sc_play_music(game, weather, loop);
}

void sc_stop_all_music(Game& game, Sound track) {
  // Sounds from outside the music folder are left playing.
  game.audio.stop_if([&](Sound sound) { return sound != track && comes_from(game, sound, folder_music); });
  auto* holder = game.first<o_sound>();
  if (holder && !is_audible(game, track)) holder->current_music = sc_play_music(game, track, true);
}

void sc_set_sound_volume(Game& game, double gain) {
  if (const auto* holder = game.first<o_sound>()) game.audio.set_gain(holder->current_music, gain);
}

void sc_sound_behavior(Game& game) { game.places.mix_sounds(game); }

o_sound::o_sound(Game& owner) : Object(owner) {
  // Being persistent, it outlives World::clear_room, and the voices it holds are not lost between
  // rooms.
  persistent = updates_while_paused = true;
  on_pause = OnPause::keep;
}

}  // namespace pemma
