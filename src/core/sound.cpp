/*
 * Plays, stops and queries sounds through the game's audio, telling them apart by their folder or
 * by the current place's lists. Only playing heeds the record's sound switch.
 */
#include "core/sound.h"

#include <algorithm>
#include <array>

#include "assets/characters/mom.h"
#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sounds/weather.h"
#include "core/game.h"
#include "core/place.h"
#include "engine/assets/manifest.h"

namespace pemma {
namespace {

bool holds(const auto& sounds, Sound sound) { return std::ranges::find(sounds, sound) != std::end(sounds); }

}  // namespace

bool comes_from(const Game& game, Sound sound, Folder source) { return game.library[sound].folder == source; }

Voice sc_play_sound(Game& game, Sound sound) {
  // An empty handle or switched-off sound gives `Voice::none`, so callers need not check either
  // first.
  return sound && game.record._sound ? game.audio.play(sound) : Voice::none;
}

void keep_playing(Game& game, Sound sound) {
  // While sound is off nothing starts, so each call tries again and the loop begins once sound is
  // switched on.
  if (!game.audio.is_playing(sound)) sc_play_sound(game, sound);
}

void sc_stop_sound(Game& game, Sound sound) { game.audio.stop(sound); }

void sc_stop_all_sounds(Game& game) {
  constexpr std::array interface {
    sd_click, sd_panel_open, sd_pop, sd_purchase, sd_refusal, sd_gui_error, sd_door, sd_go_to
  };
  // The place is asked at the moment of the call, so its lasting sounds are those of whichever
  // place is current then.
  game.audio.stop_if([&](Sound sound) {
    return !holds(interface, sound) && !holds(game.place().lasting_sounds, sound) &&
           !comes_from(game, sound, folder_music) && !comes_from(game, sound, folder_sounds_weather);
  });
}

bool sc_someone_is_talking(const Game& game) {
  return game.audio.any_playing(
      [&](Sound sound) { return holds(game.place().voices, sound) || comes_from(game, sound, folder_characters_mom); });
}

}  // namespace pemma
