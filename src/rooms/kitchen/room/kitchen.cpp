/*
 * Sets up and draws the kitchen, and bundles its hooks into the Place that kitchen_place()
 * returns. On entry, sc_initialise_kitchen() creates the fixtures, pays out the washing-up, puts
 * waiting food on the table and then moves the tutorial on. That order matters, because the
 * tutorial step looks up the oven and the sink and uses them without a null check. What carries
 * over between visits lives in the game's record. The drawing hooks split the scene into layers,
 * with the table and the items in hand drawn by the table's own functions.
 */
#include "assets/rooms/house/signs.h"
#include "assets/rooms/kitchen/room.h"
#include "assets/sounds.h"
#include "characters/cat/cat.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "core/save.h"
#include "progression/rewards.h"
#include "props/cat_bowl.h"
#include "rooms/kitchen/room/entrances.h"
#include "rooms/kitchen/room/table.h"
#include "rooms/kitchen/room/toaster.h"
#include "rooms/kitchen/room/trashcan.h"
#include "rooms/kitchen/rooms.h"
#include "services/analytics.h"
#include "tutorial/narrator.h"

namespace pemma {
namespace {

constexpr Point window_spot{1262, 253};  // in factor units

/// The cat's bowl by the cupboards.
class o_kitchen_pet_bowl : public CatBowl {
 public:
  o_kitchen_pet_bowl(Game& owner, Point at)
      : CatBowl(owner, at,
                {.bowl = s_cat_kitchen_bowl,
                 .locked = s_cat_kitchen_bowl_locked,
                 .food = s_cat_kitchen_food,
                 .food_offset = {2, -10},
                 .badge_offset = {-54, 51},
                 .event = "Fed Cat - Kitchen",
                 .sound = sd_refusal,
                 .gives_way_to_cat = true}) {
    // The bowl is scaled by the height at which it stands, using the cat's own scale function.
    scale = cat_scale_at(at.y);
    depth = -5;
  }
};

/// Points at the button of the top bar by which the tutorial goes on.
void point_the_way(Game& game) {
  // The branches exclude one another, so at most one button is pointed at. While the toilet step
  // is open, the first branch is taken even if "b_toilet" is already set; then nothing is pointed
  // at, and the later steps are not tried.
  const Record& r = game.record;
  if (r._tutorial_request_toilet && !r._tutorial_toilet) {
    if (!sc_get_tutorial_value(game, "b_toilet")) point_at_hud(game, HudTarget::bathroom);
  } else if ((r._tutorial_bath_completed && !r._tutorial_bedroom) ||
             (r._tutorial_played_balloon && !r._tutorial_gave_energy)) {
    point_at_hud(game, HudTarget::bedroom);
  } else if (r._tutorial_initial_dress && !r._tutorial_initial_shop) {
    point_at_hud(game, HudTarget::map);
  } else if (r._tutorial_part2_park && !r._tutorial_sleep_bed) {
    point_at_hud(game, HudTarget::bedroom);
  }
}

// The 4:3 layout sees the counter from 240 on: the sink and the toaster move along it so that the sink is seen whole.
double narrow_shift(const Game& game) { return game.narrow() ? 78 : 0; }

void furnish(Game& game) {
  // In the narrow layout the sink moves by 78 * sf and the toaster by half of that, 39 * sf; in
  // the wide one both stay put. The other fixtures do not move.
  const Point shift{narrow_shift(game) * sf, 0};
  game.create<o_kitchen_sink>(game.at_factor(430, 510) + shift);
  game.create<o_kitchen_toaster>(game.at_factor(799, 482) + shift / 2);
  game.create<o_kitchen_oven>(game.at_factor(1091, 683));
  game.create<o_kitchen_juice_maker>(game.at_factor(1329, 428));
  game.create<o_kitchen_fridge>(game.at_factor(1766, 502));
  game.create<o_kitchen_trashcan>(game.at_factor(2115, 747));
  game.create<o_kitchen_door_living>(game.at_factor(2225, 141));
  game.create<o_kitchen_pet_bowl>(game.at_design(495, 625));
}

void pay_for_washing_up(Game& game) {
  // The balance is read and zeroed in one step, so coming back to the kitchen does not pay it
  // again. A balance of 25 gives a heart worth 0.25, and 0 gives none.
  const double plates = std::exchange(game.record.dishes_exp, 0);
  if (plates > 0)
    sc_spawn_heart(game,
                   {.at = game.at_design(580, 708), .value = 0.01 * plates, .depth = -4, .character = character_cat});
}

// Needs the oven and the sink from furnish(). The child may be absent, so she is checked before
// use.
void lead_tutorial(Game& game) {
  Record& record = game.record;
  auto* her = game.first<o_pemma>();
  if (her && !her->asleep() && record._can_play && !record._tutorial_feed) her->start(pemma_state_hungry);

  // The introduction of the oven is marked done as soon as it starts, so it runs on one visit. The
  // park request waits for a visit on which this flag was already set.
  if (!record._tutorial_kitchen) {
    const auto& oven = *game.first<o_kitchen_oven>();
    sc_create_unlock_effect(game, oven.pos, 0.6, oven);
    sc_create_tutorial(game, tut_kitchen);
    mark_done(game, record._tutorial_kitchen);
  } else if (record._tutorial_sink_sleep && !record._tutorial_request_park) {
    sc_create_tutorial(game, tut_request_park);
    mark_done(game, record._tutorial_request_park);
  }

  // Tested apart from the chain above. Nothing here marks it done, so the hint and the unlock
  // effect come back on each visit until _tutorial_sink_sleep is set elsewhere.
  if (record._tutorial_part2_sleep && !record._tutorial_sink_sleep) {
    const auto& sink = *game.first<o_kitchen_sink>();
    // The hand follows the shifted sink: x is 357 in the wide layout and 357 + 78 = 435 in the
    // narrow one.
    sc_create_gui_tutorial(game, game.at_design(357 + narrow_shift(game), 376));
    sc_create_unlock_effect(game, sink.pos, o_kitchen_sink::padlock_size, sink);
  }
}

void sc_initialise_kitchen(Game& game) {
  point_the_way(game);
  // Coming back from a close-up belongs to the same visit, so it is not logged as a new entry.
  if (!is_one_of(game.record._previous_room, {Room::sink, Room::oven, Room::juice, Room::fridge}))
    sc_flurry(game, "Entered 'Kitchen' room");
  furnish(game);
  pay_for_washing_up(game);
  lay_table(game);
  lead_tutorial(game);
}

// The 4:3 layout sees the floor from 240 on, so there the bread basket stands further in, clear of the cat's bowl.
void draw_kitchen(Game& game, Canvas& canvas) {
  draw_backdrop(game, canvas, b_kitchen);
  canvas.draw(s_kitchen_bread_basket, game.at_design(game.narrow() ? 380 : 150, 930));
}

void draw_window(Game& game, Canvas& canvas) {
  // The top bar hides most of this window's sky, so the weather also falls before the hedge in its lower panes.
  for (const Box& pane : {Box{777, 121, 884, 207}, Box{897, 121, 1004, 207}})
    canvas.clipped(game.at_design(pane), [&] { draw_weather(game, canvas); });
  // Frame and curtain come after the weather, so that they lie over it.
  canvas.draw(s_kitchen_window, game.at_factor(window_spot));
  canvas.draw(s_kitchen_curtain, game.at_factor(window_spot));
}

void draw_overlays(Game& game, Canvas& canvas) {
  // Both bars hang on the toaster: without one neither is drawn, and the pet food bar sits 94 * sf
  // below its position.
  if (const auto* toaster = game.first<o_kitchen_toaster>()) {
    toaster->draw_progress(canvas);
    draw_pet_food_bar(game, canvas, toaster->pos + Point{0, 94 * sf});
  }
  // Held items come last here, so that one dragged across the bars stays on top of them.
  draw_held_table_items(game, canvas);
}

}  // namespace

// Pairs setting up with leaving: set_up rebuilds the room from the record, and leave settles a
// meal that was begun, which would otherwise be laid out again next time.
Place kitchen_place() {
  return {.folders = {folder_rooms_kitchen_room, folder_rooms_house_signs},
          .lasting_sounds = {sd_dish, sd_kitchen_cheer1},
          .set_up = sc_initialise_kitchen,
          .leave = clear_begun_meal,
          .behind_backdrop = window_view<s_land_kitchen, 772, 20, 1009, 117>,
          .backdrop = draw_kitchen,
          .over_backdrop = draw_window,
          .with_child = draw_in_her_hands,
          .foreground = draw_table,
          .overlays = draw_overlays};
}

}  // namespace pemma
