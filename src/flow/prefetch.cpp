/*
 * Works out which asset folders the next room needs, its own and the shared ones, and has the
 * canvas, the audio and the library load them or say how far they are. The answers follow
 * record._next_room, so that must be set before asking.
 */
#include "flow/prefetch.h"

#include <algorithm>

#include "assets/sounds.h"
#include "assets/sounds/weather.h"
#include "core/game.h"
#include "core/place.h"

namespace pemma {
namespace {

std::vector<Folder> folders_for(const Game& game, Room room) {
  std::vector<Folder> folders = game.places[room].folders;
  const std::vector<Folder> everywhere = game.places.shared_folders(game, room);
  folders.insert(folders.end(), everywhere.begin(), everywhere.end());
  return folders;
}

}  // namespace

void load_first_sounds(Game& game) {
  game.audio.load(folder_sounds);
  game.audio.load(folder_sounds_weather);
}

void sc_load_next_textures(Game& game) {
  game.canvas.keep_only(folders_for(game, game.record._next_room));
  next_sounds_are_loaded(game);
}

Arrival next_room_arrival(Game& game) {
  Arrival furthest = Arrival::here;
  // Relies on `here` being the lowest Arrival: a single folder that is further off decides for
  // all.
  for (const Folder needed : folders_for(game, game.record._next_room))
    furthest = std::max(furthest, game.library.arrival(needed));
  return furthest;
}

bool next_sounds_are_loaded(Game& game) {
  bool loaded = true;
  for (const Folder needed : folders_for(game, game.record._next_room)) {
    // Asked for before the test and without leaving early, so one unfinished folder does not hold
    // up the loading of those after it.
    game.audio.load(needed);
    loaded = loaded && game.audio.is_loaded(needed);
  }
  return loaded;
}

}  // namespace pemma
