#include "flow/prefetch.h"

#include "assets/characters/cat.h"
#include "assets/characters/mom.h"
#include "assets/characters/pemma.h"
#include "assets/characters/things.h"
#include "assets/economy/inventory.h"
#include "assets/economy/items.h"
#include "assets/economy/shop.h"
#include "assets/effects.h"
#include "assets/flow.h"
#include "assets/progression.h"
#include "assets/render/scenery.h"
#include "assets/services.h"
#include "assets/services/screens.h"
#include "assets/sounds.h"
#include "assets/sounds/weather.h"
#include "assets/tutorial/lines.h"
#include "assets/tutorial/narrator.h"
#include "assets/ui/dialogs.h"
#include "assets/ui/dialogs/previews.h"
#include "assets/ui/hud.h"
#include "core/game.h"
#include "core/place.h"

namespace pemma {
namespace {

std::vector<Folder> folders_for(const Game& game, Room room) {
  std::vector<Folder> folders = game.places[room].folders;
  const auto add = [&](std::initializer_list<Folder> more) { folders.insert(folders.end(), more); };

  add({folder_flow, folder_effects, folder_ui_hud, folder_ui_dialogs, folder_economy_items, folder_progression,
       folder_economy_shop, folder_economy_inventory, folder_tutorial_narrator});
  // She and the cat dance in the video for free coins, wherever that is shown.
  add({folder_services, folder_services_screens, folder_characters_pemma, folder_characters_cat,
       folder_render_scenery});
  if (is_house(room) || room == Room::park) add({folder_characters_mom, folder_characters_things});
  if (room == Room::worldmap || room == Room::living) add({folder_ui_dialogs_previews});
  if (!game.tutorial_finished() && !is_front_end(room)) add({folder_tutorial_lines});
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

bool next_sounds_are_loaded(Game& game) {
  bool loaded = true;
  for (const Folder needed : folders_for(game, game.record._next_room)) {
    game.audio.load(needed);
    loaded = loaded && game.audio.is_loaded(needed);
  }
  return loaded;
}

}  // namespace pemma
