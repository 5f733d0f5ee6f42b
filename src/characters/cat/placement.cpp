#include "assets/characters/cat.h"
#include "characters/cat/cat.h"
#include "characters/characters.h"
#include "characters/walking.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "progression/progression.h"

// Where a room finds the cat, and where she walks. Spots are in design units.

namespace pemma {
namespace {

constexpr double walking_speed = 3 * factor;

/// A length of the 2730-wide design space.
constexpr double wide(double length) { return length * factor / sf; }
/// Her body's height when her feet are on a line of that space.
constexpr double on_floor(double y) { return wide(y) - 55; }

constexpr auto living_points = std::to_array<WayPoint>({
    {{298, 898}, {1, 2}},
    {{360, 885}, {0, 4}},
    {{wide(575), on_floor(1133)}, {0, 3}},
    {{wide(838), on_floor(1259)}, {2, 4, 5, 6}},
    {{wide(892), on_floor(1465)}, {1, 5, 6, 7, 8, 10}},
    {{wide(1091), on_floor(1370)}, {3, 4, 6, 7, 8, 10}},
    {{866, on_floor(1366)}, {3, 4, 5, 7, 8, 10}},
    {{832, on_floor(1461)}, {3, 4, 5, 6, 8, 10}},
    {{845, on_floor(1495)}, {1, 3, 4, 5, 6, 7}},
    {{819, on_floor(1491)}, {8}},
    {{800, on_floor(1220)}, {4, 5, 6, 7, 8}},
});

Point living_point(int number) { return living_points.at(static_cast<std::size_t>(number)).at; }

/// Where she sits until she is bought, and where she roams afterwards if the room has no way points.
struct Territory {
  Point for_sale;
  Box area{};
};

Territory territory_of(Room room) {
  switch (room) {
    case Room::kitchen:
      return {{634, 719}, {497, 682, 797, 793}};
    case Room::bathroom:
      return {{759, 924}, {wide(820), wide(1250), wide(1140), wide(1426)}};
    case Room::bedroom:
      return {{887, 949}, {894, on_floor(1308), 1028, on_floor(1477)}};
    default:
      return {{385, 837}};
  }
}

/// She comes to her bowl by way of a spot beside it.
struct BowlRoute {
  Point beside;
  int beside_point;
  Point bowl;
  int bowl_point;
};

constexpr BowlRoute living_route{{655, 864}, 5, {589, 882}, 4};
constexpr BowlRoute kitchen_route{{699, 611}, 1, {554, 583}, 2};

/// Null while there is nothing to eat here.
const BowlRoute* route_to_food(const Game& game) {
  if (!owns(game, Item::cat_food)) return nullptr;
  if (game.room() == Room::living) return &living_route;
  return game.room() == Room::kitchen ? &kitchen_route : nullptr;
}

o_cat& create_cat(Game& game) {
  Territory territory = territory_of(game.room());
  if (!owns(game, Item::cat)) return game.create<o_cat>(game.at_design(territory.for_sale));
  if (game.room() == Room::living) {
    const int point = next_way_point(game, living_points, -1);
    return game.create<o_cat>(game.at_design(living_point(point)), point);
  }
  // She may be found further back in the bathroom than she walks.
  if (game.room() == Room::bathroom) territory.area.top = wide(1160);
  return game.create<o_cat>(game.at_design(random_point(game, territory.area)));
}

}  // namespace

void sc_check_cat_found(Game& game) {
  o_cat& cat = create_cat(game);
  const bool saved_asleep = game.save.read("stats_cat", "state", 0) == static_cast<double>(cat_state_sleep);
  if (saved_asleep && game.tutorial_finished()) cat.go_on_sleeping();
}

void o_cat::start_walk() {
  steps_ = 0;
  steps_for_action_ = game.random.whole(160, 480);
  state = cat_state_walk;
  play(s_cat_walk);
  if (force_eat && route_to_food(game)) {
    head_for_bowl();
  } else {
    sc_set_walk();
  }
  walk_to(*this, walk_to_, walking_speed, {.step = 3, .max_turn = 60, .turn_step = 4, .look_ahead = 125});
}

void o_cat::sc_set_walk() {
  const bool leaves_bowl = std::exchange(just_ate_, false);
  if (game.room() == Room::living) {
    point_ = next_way_point(game, living_points, last_point_);
    walk_to_ = game.at_design(living_point(point_));
  } else if (game.room() == Room::kitchen && leaves_bowl) {
    point_ = kitchen_route.beside_point;
    walk_to_ = game.at_design(kitchen_route.beside);
  } else {
    point_ = -1;
    walk_to_ = game.at_design(random_point(game, territory_of(game.room()).area));
  }
}

void o_cat::head_for_bowl() {
  const BowlRoute& route = *route_to_food(game);
  const bool close_by = just_ate_ || last_point_ == route.beside_point;
  point_ = close_by ? route.bowl_point : route.beside_point;
  walk_to_ = game.at_design(close_by ? route.bowl : route.beside);
}

void o_cat::sc_cat_walk_around() {
  path_speed = walking_speed;
  face_along_path(*this, 3, faces_left_);
  // She turns at most once in eight frames, so that a winding path does not make her flicker.
  bool shown_left = scale.x < 0;
  if (can_turn_ == 1) {
    can_turn_ = 8;
    shown_left = faces_left_;
  } else {
    approach(can_turn_, 1, 1);
  }
  scale = cat_scale_at(pos.y);
  if (shown_left) scale = scale.mirrored();

  if (distance(pos, walk_to_) <= 7) {
    arrive();
  } else if (!on_path()) {
    sit();
  }
}

void o_cat::arrive() {
  can_turn_ = 1;
  last_point_ = point_;
  sit();
  const BowlRoute* route = route_to_food(game);
  const bool wants_food = force_eat || record._cat_hunger_meter <= 0;
  if (!route || !wants_food || distance(pos, game.at_design(route->bowl)) > 35 * factor) return;

  take_state(cat_state_eat, game.room() == Room::kitchen ? s_cat_eat_kitchen : s_cat_eat);
  scale.x = -scale.y;
  sc_play_sound(game, sd_eat_long);
  sc_set_cat_request_reward(game, request_cat_food);
  record.fed_cat = true;
  sc_check_challenge_condition(game);
}

}  // namespace pemma
