/*
 * Sets up the world map and registers it as a place. On entry the setup points the way home if
 * that is due, creates the places, clouds, plates and traffic, and restarts the count towards the
 * child's next wish. Drawing goes from the sky and the farm to the town's backdrop, which covers
 * the farm's foot.
 */
#include "outdoors/map/world_map.h"

#include "assets/characters/pemma.h"
#include "assets/characters/things.h"
#include "assets/outdoors/map.h"
#include "core/save.h"
#include "outdoors/map/clouds.h"
#include "outdoors/map/label.h"
#include "outdoors/map/location.h"
#include "outdoors/map/traffic.h"
#include "outdoors/map/wish.h"
#include "outdoors/way_home.h"
#include "render/scenery.h"
#include "services/analytics.h"
#include "tutorial/narrator.h"

namespace pemma {
namespace {

// In design units: draw_sky_band() takes it unscaled, while the ground below multiplies it by sf.
constexpr double horizon = 304;

void point_the_way_home(Game& game) {
  const Record& record = game.record;
  if (record._tutorial_request_toilet && !record._tutorial_toilet) {
    // If the value is already set, no hand appears at all; the later cases are not tried.
    if (!sc_get_tutorial_value(game, "b_toilet")) point_at_hud(game, HudTarget::bathroom);
  } else if (record._tutorial_bath_completed && !record._tutorial_bedroom) {
    point_at_hud(game, HudTarget::bedroom);
  } else {
    point_home_after_games(game);
  }
}

void sc_initialise_worldmap(Game& game) {
  Record& record = game.record;
  point_the_way_home(game);
  sc_flurry(game, "Entered 'Worldmap' room");
  create_locations(game);
  create_map_clouds(game);
  create_name_plates(game);
  create_map_traffic(game);

  if (!record._tutorial_worldmap) {
    sc_create_tutorial(game, tut_worldmap, 4);
    // The flag itself is raised when she goes home.
    sc_save_variable_ini(game, "tutorial", "worldmap", 1);
  }
  // Time left over from an earlier visit does not count, so a wish needs the full wait again.
  record.worldmap_request_steps = 0;
  if (card_game_is_due(record)) point_at_park(game);
  create_skip_button(game);
}

// Until she has been home, the town is a little see-through, as if in a morning haze.
void draw_horizon(Game& game, Canvas& canvas) {
  draw_sky_band(game, canvas, horizon);
  if (!game.record._tutorial_living) {
    const Box ground = Box::between({0, horizon * sf}, game.room_size);
    canvas.fill(ground, {.colour = {176, 228, 248}});
    sc_draw_sky(game, canvas, ground, 0.3);
  }
  // Drawn after the haze, which would otherwise lie over it.
  for (auto& farm : game.each<o_worldmap_farm>()) farm.draw(canvas);
}

void draw_town(Game& game, Canvas& canvas) {
  // At 0.8, a fifth of the pale ground from draw_horizon() shows through the town.
  draw_backdrop(game, canvas, b_worldmap, game.record._tutorial_living ? 1 : 0.8);
}

}  // namespace

void add_world_map(Places& places) {
  places[Room::worldmap] = {
      .folders = {folder_outdoors_map, folder_characters_pemma, folder_characters_things},
      .set_up = sc_initialise_worldmap,
      .update = count_down_to_wish,
      .behind_backdrop = draw_horizon,
      .backdrop = draw_town,
  };
}

}  // namespace pemma
