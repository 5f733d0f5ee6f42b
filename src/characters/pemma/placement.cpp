/*
 * Chooses where the child stands, walks and comes in. In the bedroom and living room she moves
 * between numbered way points, each listing the points that may follow; in other rooms the target
 * comes from a floor area or a fixed spot. start_walk picks a goal and sc_walk_around_pemma
 * follows it, storing the point reached as the start of the next choice. Around that,
 * sc_check_pemma_found shows or creates her for a room, put_child_away hides her, and
 * let_child_wander brings her in at a door.
 */
#include <algorithm>

#include "assets/characters/pemma.h"
#include "characters/pemma/behaviour.h"
#include "characters/walking.h"
#include "core/controls/tap_gate.h"
#include "core/controls/timers.h"
#include "core/save.h"
#include "core/tutorials.h"

// Where she walks, where a room finds her, and where she comes in.

namespace pemma {
namespace {

constexpr double walking_speed = 4 * factor;

// In the 2730-wide design space.

constexpr auto bedroom_points = std::to_array<WayPoint>({
    {{891, 999}, {1, 2, 3}},
    {{861, 989}, {0, 2, 3, 4}},
    {{954, 1009}, {0, 1, 3, 4, 5, 6}},
    {{1054, 981}, {1, 2, 4, 5, 6, 7}},
    {{1172, 1008}, {2, 3, 5, 6, 7, 8}},
    {{1319, 966}, {2, 3, 4, 6, 7, 8, 9, 10, 11, 12}},
    {{1426, 1020}, {3, 4, 5, 7, 8, 9, 10, 11, 12}},
    {{1529, 982}, {3, 4, 5, 6, 8, 9, 10, 11, 12}},
    {{1683, 982}, {5, 6, 7, 9, 10, 11, 12}},
    {{1775, 1016}, {4, 5, 6, 7, 8, 10, 11, 12}},
    {{1184, 1128}, {5, 6, 7, 8, 9, 11, 12}},
    {{1413, 1094}, {3, 4, 5, 6, 7, 8, 9, 10, 12}},
    {{1592, 1119}, {4, 5, 6, 7, 8, 9, 10, 11}},
});

// The numbers are positions in this array, so inserting a point shifts the links and the fireplace
// constants below. No link joins points 0 to 10 with 11 to 15, so a child who starts by the
// fireplace stays there. Links may run one way: 8 leads to 1, but 1 leads to 0 and 4.
constexpr auto living_points = std::to_array<WayPoint>({
    // In front of the sofas.
    {{426, 1351}, {1, 2}},
    {{514, 1473}, {0, 4}},
    {{575, 1133}, {0, 3}},
    {{838, 1259}, {2, 4, 5, 6}},
    {{892, 1465}, {1, 5, 6, 7, 8, 10}},
    {{1091, 1370}, {3, 4, 6, 7, 8, 10}},
    {{1289, 1366}, {3, 4, 5, 7, 8, 10}},
    {{1331, 1461}, {3, 4, 5, 6, 8, 10}},
    {{1533, 1495}, {1, 3, 4, 5, 6, 7, 9, 10}},
    {{1671, 1505}, {8}},
    {{1235, 1220}, {4, 5, 6, 7, 8}},
    // By the fireplace.
    {{1361, 1028}, {12, 14}},
    {{1281, 935}, {11, 13, 14, 15}},
    {{1086, 847}, {12, 14}},
    {{1528, 927}, {11, 12, 13, 15}},
    {{1646, 912}, {11, 12, 13, 14}},
});

constexpr int first_fireplace_point = 11;
constexpr int by_left_doors = 12;
constexpr int by_right_doors = 15;
constexpr Point standing_by_right_doors{1746, 912};
constexpr Point living_left_doors{948, 792};
constexpr Point living_right_doors{1894, 830};
constexpr Point bathroom_door{2194, 983};
constexpr Point bedroom_door{637, 973};

/// Her only place in the kitchen, in the 1920-wide design space.
constexpr Point kitchen_spot{1158, 951};

/// A spot in the room, and its number if it is a way point.
struct Spot {
  Point at{};
  int point = -1;
};

Spot way_point(const Game& game, std::span<const WayPoint> points, int number) {
  return {game.at_factor(points[static_cast<std::size_t>(number)].at), number};
}

Spot fireplace_spot(const Game& game, int number) {
  // Placed at the right doors she stands at 1746, which is 100 beyond the way point at 1646 that
  // ordinary walks use.
  if (number == by_right_doors) return {game.at_factor(standing_by_right_doors), number};
  return way_point(game, living_points, number);
}

/// Where she walks in the bathroom: while mom stands at its right, only as far as leaves her in sight.
Box bathroom_floor(const Game& game) {
  Box floor = Box::between(game.at_factor(1710, 1041), game.at_factor(2210, 1426));
  const auto mom = where_mom_stands(game);
  const auto* her = game.first<o_pemma>();
  // In design units, with mom's left edge at 2000 and a child 200 wide, the right side becomes
  // 1900. With the edge at 1750 the result of 1650 is raised to the left side, 1710, so the box
  // cannot turn inside out.
  if (mom && her) floor.right = std::max(floor.left, std::min(floor.right, mom->left - std::abs(her->width()) / 2));
  return floor;
}

Spot sc_set_walk_pemma(Game& game, int from) {
  switch (game.room()) {
    case Room::living:
      return way_point(game, living_points, next_way_point(game, living_points, from));
    case Room::bedroom:
      return way_point(game, bedroom_points, next_way_point(game, bedroom_points, from));
    case Room::bathroom:
      return {random_point(game, bathroom_floor(game))};
    case Room::park:
      return {game.at_design(random_point(game, {765, 588, 1082, 775}))};
    case Room::kitchen:
      return {game.at_design(kitchen_spot)};
    default:
      return {};
  }
}

Spot next_goal(o_pemma& her) {
  Game& game = her.game;
  const auto stands_at = [&](Room room, Point door, double reach) {
    return game.room() == room && distance(her.pos, game.at_factor(door)) <= reach * factor;
  };
  // A child who has just come in stands at no way point, so the door beside her decides where she
  // heads; the assignment inside the call also makes that point her start for later.
  if (stands_at(Room::living, living_left_doors, 12)) return fireplace_spot(game, her.walk.last_point = by_left_doors);
  if (stands_at(Room::living, living_right_doors, 12))
    return fireplace_spot(game, her.walk.last_point = by_right_doors);
  if (stands_at(Room::bedroom, bedroom_door, 4)) her.walk.last_point = 0;
  return sc_set_walk_pemma(game, her.walk.last_point);
}

Spot first_spot(Game& game) {
  if (game.room() != Room::living) return sc_set_walk_pemma(game, -1);
  // The exchange uses the flag up; in other rooms the return above leaves it set.
  if (std::exchange(game.record.came_from_shop, false)) return fireplace_spot(game, by_right_doors);
  return fireplace_spot(game, game.random.whole(first_fireplace_point, by_right_doors));
}

o_pemma& create_child(Game& game, Point at) {
  auto& her = game.create<o_pemma>(at);
  her.must_sleep = game.save.read("stats_pemma", "must_sleep", 0) != 0;
  if (!game.record._can_play) {
    her.lie_in_bed();
    game.record._pemma_room = game.number_of(Room::bedroom);
    // Has to follow lie_in_bed, which has just made her visible.
    if (game.room() != Room::bedroom) her.alpha = 0;
  }
  if (game.room() == Room::worldmap) {
    her.alpha = 0;
    her.disabled = true;
  }
  return her;
}

// Without a value she does not come in. The living room needs the origin to choose between its two
// doors, and one such as the park gives none; the other rooms listed have one place each and
// ignore it.
std::optional<Point> door_from(const Game& game, std::optional<Room> origin) {
  switch (game.room()) {
    case Room::living:
      if (origin == Room::kitchen || origin == Room::bathroom) return game.at_factor(living_left_doors);
      if (origin == Room::bedroom || origin == Room::pool) return game.at_factor(living_right_doors);
      return std::nullopt;
    case Room::bathroom:
      return game.at_factor(bathroom_door);
    case Room::bedroom:
      return game.at_factor(bedroom_door);
    case Room::kitchen:
      return game.at_design(kitchen_spot);
    case Room::park:
      return Point{game.room_size.x / 2, 758 * sf};
    default:
      return std::nullopt;
  }
}

void sc_pemma_enter_room(o_pemma& her, Point door) {
  // Her alpha is not touched here: the caller has found it at 0, and enter_room makes update raise
  // it by 0.05 a step, about 20 steps in all.
  her.stand();
  her.place_at(door);
  her.enter_room = true;
  her.disabled = false;
}

}  // namespace

void behaviour::start_walk(o_pemma& her) {
  const Spot goal = next_goal(her);
  her.state = pemma_state_walk;
  her.enter(s_pemma_walk);
  her.walk.point = goal.point;
  her.walk.target = goal.at;
  walk_to(her, goal.at, walking_speed, {});
}

void behaviour::sc_walk_around_pemma(o_pemma& her) {
  begin(her, s_pemma_walk);
  her.path_speed = walking_speed;
  // Works out her size afresh as her feet move up or down the floor. This also drops the
  // mirroring, which is why it is applied again afterwards.
  her.place_at(her.pos);
  face_along_path(her, 5, her.walk.faces_left);
  if (!her.walk.faces_left) her.scale = her.scale.mirrored();

  const bool arrived = distance(her.pos, her.walk.target) <= 12;
  // A path that ends more than 12 away from its target leaves the old number, so the next goal is
  // chosen from the point she set out from.
  if (arrived) her.walk.last_point = her.walk.point;
  if (arrived || !her.on_path()) her.stand();
}

void create_sleeping_child(Game& game) {
  auto& her = game.create<o_pemma>(Point{});
  her.park();
  // Comes after park, which would put her back to idle.
  her.state = pemma_state_asleep;
}

void sc_check_pemma_found(Game& game) {
  Record& record = game.record;
  const Spot spot = first_spot(game);
  o_pemma& her = child_exists(game) ? *game.first<o_pemma>() : create_child(game, spot.at);

  // A child asleep in bed keeps her place, and while play is not allowed she is placed just if she
  // dozes on her feet.
  if (!her.asleep() && game.room() != Room::worldmap && (record._can_play || her.sleepy())) {
    her.alpha = 1;
    her.disabled = false;
    her.walk.last_point = spot.point;
    her.place_at(spot.at);
    if (record._tutorial_request_toilet && !record._tutorial_toilet) her.start(pemma_state_needs_toilet);
  }
  if (her.fully_visible() && (her.sleepy() || her.asleep()) && !record._can_play)
    mark_done(game, record._tutorial_sleep);
}

void put_child_away(Game& game) {
  auto* her = game.first<o_pemma>();
  if (!her) return;
  if (!game.record._can_play) her->state = pemma_state_asleep;
  her->park();
  // Hiding her with park does not clear these, and go-to flags left set would be taken up by
  // run_errand when she is next idle.
  her->goto_sofa = her->goto_small_sofa = her->goto_car = her->eat_table_food = false;
  // Point numbers belong to one room's table, so the old one must not be carried into another.
  her->walk.last_point = -1;
  her->wish.request_reset_steps = 1;
  her->sleep_particles.clear();
}

void let_child_wander(Game& game) {
  Record& record = game.record;
  if (!every(game, record.pemma_steps, 300) || blocked(game, TapGate::old_pause_menu)) return;
  auto* her = game.first<o_pemma>();
  if (!her || her->alpha != 0 || her->must_sleep || !record._can_play) return;
  // The record follows her while she is visible, so an equal number means she was last seen in
  // this room and has no door to come in by.
  if (record._pemma_room == game.room_number()) return;
  if (const auto door = door_from(game, room_of(record._pemma_room))) sc_pemma_enter_room(*her, *door);
}

}  // namespace pemma
