/*
 * Sets up the running game and hands the start of a room and the gap between frames on to the
 * table of places.
 */
#include "core/game.h"

#include "assets/effects.h"
#include "core/place.h"
#include "core/save.h"
#include "engine/storage/files.h"

namespace pemma {
namespace {

Ini read_settings(const Library& library) {
  // When file_bytes() yields nothing, the Ini is built from empty text instead.
  return Ini(engine::file_bytes(library.path_of("settings.ini")).value_or(""));
}

}  // namespace

Game::Game(const Platform& platform, Services& outside, const Places& all_places)
    : Engine(platform, std::string(save_file_name), {.twinkle = s_effect_twinkle, .cloud = s_effect_cloud}),
      settings(read_settings(platform.library)),
      services(outside),
      places(all_places) {
#ifdef PEMMA_TOUCH_LAPTOP
  record._demo2in1 = true;
#endif
  change_room(number_of(Room::boot));
}

// The objects refer to the game's members, so they must go first.
Game::~Game() { clear_all(); }

// room() falls back to Room::boot for a number that names no room, so the lookup gets a Room
// either way.
const Place& Game::place() const { return places[room()]; }

void Game::start_room(int /*number*/) { places.enter_room(*this); }

void Game::between_frames() {
  // Stored before the answers are delivered, so that whatever they run reads the new length.
  global.dt = raw_step();
  places.deliver_answers(*this);
}

}  // namespace pemma
