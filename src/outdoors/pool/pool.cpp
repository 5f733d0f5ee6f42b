/*
 * Builds the pool garden and hands its hooks to the table of places. Setting up creates the doors,
 * the child, the toys and the rim posts at which she turns while swimming. The other hooks draw
 * the backdrop, the boat's shadow over it and the cloud in front, and send the cloud off when the
 * room is left.
 */
#include "outdoors/pool/pool.h"

#include "assets/characters/mom.h"
#include "assets/outdoors/pool.h"
#include "assets/rooms/house/signs.h"
#include "core/save.h"
#include "outdoors/pool/ball.h"
#include "outdoors/pool/bird.h"
#include "outdoors/pool/boat.h"
#include "outdoors/pool/frog.h"
#include "outdoors/pool/layers.h"
#include "outdoors/pool/rainy_cloud.h"
#include "outdoors/pool/swimmer.h"
#include "outdoors/pool/swing.h"
#include "outdoors/pool/water.h"
#include "render/scenery.h"
#include "services/analytics.h"

namespace pemma {
namespace {

/// A way out of the garden. Any press ends its glow, even one that slides off.
class GardenDoor : public Door {
 public:
  using Door::Door;

  void created() override { depth = pool_layer::doors; }

  void update() override {
    // Read before Door::update, which can end the press. The glow goes out when a press was there
    // before the update and is gone after it, whether or not the door opened.
    const bool was_pressed = pressed();
    Door::update();
    if (was_pressed && !pressed()) mark_used();
  }
};

/// The back door of the house.
struct o_pool_door_living : GardenDoor {
  explicit o_pool_door_living(Game& owner)
      : GardenDoor(owner, owner.at_factor(361, 412), s_pool_door_living, owner.record._tutorial_door_pool_to_living,
                   Room::living, {s_gui_door_living, {102, 141}, {1, 1.2}, 4},
                   {.gives_way_to = TapGate::hud, .highlight = 0.3}) {}
};

/// The gate to the town.
struct o_pool_door_world : GardenDoor {
  explicit o_pool_door_world(Game& owner)
      : GardenDoor(owner, owner.at_factor(2220, 856), s_pool_door_world, owner.record._tutorial_door_pool_to_map,
                   Room::worldmap, {s_gui_door_pool, {0, -12}, {1, 1.2}, -4 * sf},
                   {.gives_way_to = TapGate::edge_buttons, .highlight = 0.3}) {}
};

void sc_initialise_pool(Game& game) {
  Record& record = game.record;
  game.create<Object>(game.at_factor(1103, 922), s_pool_plank).depth = pool_layer::plank;
  game.create<Object>(game.at_factor(1834, 1002), s_pool_rail_1).depth = pool_layer::far_rail;
  game.create<Object>(game.at_factor(1903, 1017), s_pool_rail_2).depth = pool_layer::near_rail;
  game.create<o_pool_door_living>();
  game.create<o_pool_door_world>();
  // She has to be created before the tutorial flag is set further down: her constructor reads it
  // to decide whether to show the hand at once.
  game.create<o_pool_pemma>();
  game.create<o_pool_bird>();
  game.create<o_pool_boat>();
  game.create<o_pool_frog>();
  game.create<o_pool_rainy_cloud>();
  create_rim(game);
  game.create<o_park_swing>();
  game.create<o_pool_ball>();

  // exchange hands back the old value, so the save is forced on the first visit only; later visits
  // find the flag already true.
  if (!std::exchange(record._tutorial_pool, true)) sc_force_save(game);
  // Coming back from the swing game counts as the same visit and is not reported again.
  if (record._previous_room != Room::swing) sc_flurry(game, "Entered 'Pool' room");
}

// The sound of its shower would follow her into the house.
void send_cloud_away(Game& game) {
  for (auto& cloud : game.each<o_pool_rainy_cloud>()) cloud.withdraw();
}

void draw_garden(Game& game, Canvas& canvas) {
  draw_backdrop(game, canvas, b_pool);
  draw_backdrop(game, canvas, s_pool_water);
  canvas.draw(s_pool_shadow, game.at_factor(1195, 1030));
}

void draw_boat_shadow(Game& game, Canvas& canvas) {
  for (const auto& boat : game.each<o_pool_boat>()) boat.draw_shadow(canvas);
}

// The cloud marks itself as not visible and relies on this hook to put it and its rain on the
// screen.
void draw_cloud(Game& game, Canvas& canvas) {
  for (auto& cloud : game.each<o_pool_rainy_cloud>()) cloud.draw(canvas);
}

}  // namespace

void add_pool(Places& places) {
  places[Room::pool] = {
      .folders = {folder_outdoors_pool, folder_rooms_house_signs, folder_characters_mom},
      .set_up = sc_initialise_pool,
      .leave = send_cloud_away,
      .behind_backdrop = sky_band<330>,
      .backdrop = draw_garden,
      .over_backdrop = draw_boat_shadow,
      .foreground = draw_cloud,
  };
}

}  // namespace pemma
