/*
 * Registers the living room with the game and builds it each time it is set up. Setting up first
 * puts the tutorial's pointer on the HUD or a door, then creates the furniture, starts the room's
 * first narration if it has not been heard, and last marks the door to use next. The tutorial
 * flags in the record steer all of this. The drawing functions cover what is not an object: the
 * view outside, the backdrop with its shadows, and the overlays on the screen.
 */
#include "rooms/house/living/living_room.h"

#include "assets/render/scenery.h"
#include "assets/rooms/house/living.h"
#include "assets/rooms/house/signs.h"
#include "characters/cat/cat.h"
#include "characters/hands.h"
#include "core/save.h"
#include "props/cat_bowl.h"
#include "render/scenery.h"
#include "rooms/house/layers.h"
#include "rooms/house/living/furniture.h"
#include "services/analytics.h"
#include "tutorial/narrator.h"

namespace pemma {
namespace {

// Shared by the table and by its shadow, which draw_room paints into the backdrop, so the two move
// together.
constexpr Point table_spot{1168, 789};
// In at_design units, unlike the doors themselves, which are placed through at_factor. The kitchen
// door's own tutorial hand repeats these numbers in entrances.cpp.
constexpr Point kitchen_sign{525, 303};
constexpr Point bathroom_sign{705, 298};
constexpr Point bedroom_sign{1298, 298};

/// The low table, which carries the tulips and the fish.
class o_living_table : public Object, public LivingTable {
 public:
  // Object is listed first among the bases, so it is already built when LivingTable receives the
  // pointer.
  explicit o_living_table(Game& owner) : Object(owner, owner.at_design(table_spot), s_living_table), LivingTable(this) {
    depth = house_layer::table;
  }
};

constexpr BowlStyle bowl_style{
    .bowl = s_living_pet_bowl,
    .locked = s_living_pet_bowl_locked,
    .food = s_living_pet_food,
    .food_offset = {2, -10},
    .badge_offset = {54, 51},
    .padlock_size = 0.65,
    .event = "Fed Cat - Living",
    .sound = sd_bowl_fill,
};

/// The cat's bowl by its carpet.
class o_living_pet_bowl : public CatBowl {
 public:
  explicit o_living_pet_bowl(Game& owner) : CatBowl(owner, owner.at_factor(736, 1337), bowl_style) {
    depth = house_layer::bowl;
  }
};

/// During the tutorial, the screen hand shows the way on.
void point_onwards(Game& game) {
  const Record& done = game.record;
  // The branches cover stretches of the tutorial, from one step done to a later one still open,
  // and the first match wins. With the park visit done and the bed not yet slept in, for example,
  // the hand points at the bedroom.
  if (done._tutorial_initial_dress && !done._tutorial_initial_shop) {
    point_at_hud(game, HudTarget::map);
  } else if ((done._tutorial_part2_park && !done._tutorial_sleep_bed) ||
             (done._tutorial_played_balloon && !game.tutorial_finished())) {
    point_at_hud(game, HudTarget::bedroom);
  } else if (done._tutorial_part2_sleep && !done._tutorial_sink_sleep) {
    point_at_hud(game, HudTarget::kitchen);
  } else if (done._tutorial_sink_sleep && !done._tutorial_played_balloon) {
    point_at_hud(game, HudTarget::map);
  } else if (done._tutorial_request_kitchen && !done._tutorial_feed) {
    sc_set_gui_hand(game, game.at_design(kitchen_sign), 0.6, pointing_down);
  }
}

void point_at_door(Game& game) {
  const Record& done = game.record;
  if (done._tutorial_bathed && done._tutorial_bath_completed && !done._tutorial_initial_dress) {
    sc_create_gui_tutorial(game, game.at_design(bedroom_sign));
  } else if (done._tutorial_feed && !done._tutorial_bath_completed) {
    sc_create_gui_tutorial(game, game.at_design(bathroom_sign));
  } else if (done._tutorial_part2_sleep && !done._tutorial_sink_sleep) {
    // The same condition sends the hand to the HUD's kitchen button in point_onwards, so both ways
    // there can be shown at once.
    sc_create_gui_tutorial(game, game.at_design(kitchen_sign));
  }
}

void furnish(Game& game) {
  create_living_doors(game);
  create_tv_set(game);
  create_wall_clock(game);
  create_fireplace(game);
  create_candles(game);
  create_sofas(game);
  game.create<o_living_table>();
  create_vases(game);
  // The tank shares the table's depth, so depth alone does not settle which of them is drawn in
  // front.
  create_fish_tank(game);
  game.create<o_living_pet_bowl>();
  create_cat_things(game);
  for (const Point spot : {Point{2118, 1277}, Point{2006, 1145}, Point{1836, 975}, Point{1842, 1088}})
    game.create<o_path_block>(game.at_factor(spot));
  if (game.record.came_from_shop) create_trolley(game);
  // Decided once at set-up: a tutorial that ends while the room is open brings the coin at the
  // next set-up.
  if (game.tutorial_finished()) create_park_coin(game);
}

void sc_initialise_living(Game& game) {
  Record& record = game.record;
  point_onwards(game);
  if (record._previous_room != Room::tv) sc_flurry(game, "Entered 'Living' room");
  furnish(game);
  // The flag is set after furnishing because the armchair's constructor reads it. Set earlier, it
  // would put up the armchair's hand on the very first visit, together with this narration.
  if (!record._tutorial_living) {
    sc_create_tutorial(game, tut_living);
    mark_done(game, record._tutorial_living);
  }
  point_at_door(game);
}

void draw_view(Game& game, Canvas& canvas) {
  if (game.narrow()) return;
  sc_draw_land(game, canvas, s_land_living, game.at_design(1783, 369));
  draw_weather(game, canvas);
}

void draw_room(Game& game, Canvas& canvas) {
  draw_backdrop(game, canvas, b_living);
  canvas.draw(s_living_table_shadow, game.at_design(table_spot));
  canvas.draw(s_living_frame, game.at_design(1585, 335));
  canvas.draw(s_living_window, game.at_factor(2526, 588));
  canvas.draw(s_living_pet_carpet, game.at_factor(512, 1255));
}

void draw_overlays(Game& game, Canvas& canvas) {
  // The bowl is looked up on each draw and may be absent. Its position is in room units, so it is
  // converted for an overlay drawn on the screen.
  if (const auto* bowl = game.first<o_living_pet_bowl>())
    draw_pet_food_bar(game, canvas, game.on_screen(bowl->pos + Point{0, 59 * sf}));
  draw_dragged_cat_ball(game, canvas);
}

}  // namespace

void add_living_room(Places& places) {
  places[Room::living] = {.folders = {folder_rooms_house_living, folder_rooms_house_signs},
                          .set_up = sc_initialise_living,
                          .behind_backdrop = draw_view,
                          .backdrop = draw_room,
                          .overlays = draw_overlays};
}

}  // namespace pemma
