/*
 * Works out the sound levels afresh at each call from the room, speech, the pause dialog and the
 * curtain, and keeps no state of its own. Music and weather gains are touched only while
 * record._music is on; the master gain does not depend on it.
 */
#include "app/mixing.h"

#include <algorithm>

#include "assets/music.h"
#include "core/game.h"
#include "flow/sound.h"
#include "services/screens/screen.h"
#include "tutorial/narrator.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

/// Where there are two, either will do.
std::vector<Sound> sc_get_room_music(Room room) {
  if (room == Room::logo) return {mu_welcome};
  if (room == Room::intro) return {mu_story};
  if (room == Room::worldmap) return {mu_worldmap, mu_worldmap2};
  if (room == Room::shop) return {mu_shop2};
  if (is_house(room)) return {mu_room1};
  if (is_activity(room) || room == Room::book) return {mu_room2, mu_room3};
  if (is_minigame(room) || room == Room::park || room == Room::pool) return {mu_outdoor};
  return {};
}

bool sc_room_music_is_playing(const Game& game) {
  return std::ranges::any_of(sc_get_room_music(game.room()), [&](Sound track) { return is_audible(game, track); });
}

// A room without tracks stops nothing, so music already playing goes on there.
void keep_room_music_playing(Game& game) {
  if (sc_room_music_is_playing(game)) return;
  const std::vector<Sound> tracks = sc_get_room_music(game.room());
  if (!tracks.empty()) sc_stop_all_music(game, game.random.pick(tracks));
}

// The first match wins: a narrator's line in the TV room gives 0.1, not 0.15.
double level_against_speech(const Game& game) {
  if (narrator_has_voice_line(game)) return 0.1;
  if (game.room() == Room::tv) return 0.15;
  return sc_someone_is_talking(game) ? 0.2 : music_level;
}

}  // namespace

void mix_sounds(Game& game) {
  const auto* holder = game.first<o_sound>();
  if (!holder) return;
  const double pause_panel = pause_dialog_scale(game);
  if (game.record._music) {
    keep_room_music_playing(game);
    // An opening pause dialog fades the music: speech at 0.2 with the dialog at half scale gives
    // 0.1. The clamp keeps a scale above 1 from making the level negative.
    const double level = reward_clip_is_playing(game) ? 0 : level_against_speech(game) * std::max(0.0, 1 - pause_panel);
    game.audio.set_gain(holder->current_music, level);
    game.audio.set_gain(holder->current_weather_sound, level);
  }
  // While the pause dialog shows, the master gain stays as it was, unless the curtain is fully
  // closed, which silences everything.
  if (game.room() > Room::info && (game.curtain.cover >= 1 || pause_panel == 0))
    game.audio.set_master_gain(1 - game.curtain.cover);
}

}  // namespace pemma
