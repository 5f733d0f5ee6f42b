/*
 * Decides when balloons appear, in what shape, where and how fast. update() releases a leader at
 * intervals that shorten with the stage, and release() draws its colour, shape and flight in that
 * order, since each choice limits the next. For a trio or a blossom, gather() then adds the other
 * balloons around the leader, with the same flight, so the formation keeps together.
 */
#include "minigames/balloons/release.h"

#include <algorithm>
#include <span>

#include "assets/minigames/balloons.h"

namespace pemma {
namespace {

constexpr int first_varied_stage = 2;
constexpr int first_blossom_stage = 5;
constexpr double frames_between_blossoms = 240;

enum class Shape { single, trio, blossom };
enum class Sway { none, clockwise, anticlockwise };

/// A balloon of a formation, relative to its leader.
struct Member {
  Point offset;
  double angle;
  Sway sway = Sway::none;
  double depth = 1;
};

constexpr double petal = 0.7 * sf;
constexpr std::array trio{Member{Point{-90, 60} * factor, 25}, Member{Point{90, 60} * factor, -25}};
// Two mirrored pairs and a single one below the leader. The balloons of a pair sway in opposite
// directions, and the last one's depth puts it on the other side of the leader from the rest.
constexpr std::array blossom{
    Member{Point{-90, 60} * petal, 25, Sway::clockwise},       Member{Point{90, 60} * petal, -25, Sway::anticlockwise},
    Member{Point{-151, 184} * petal, 90, Sway::anticlockwise}, Member{Point{151, 184} * petal, -90, Sway::clockwise},
    Member{Point{0, 186} * petal, 0, Sway::none, -3},
};

Flight::Heading draw_heading(Random& random) {
  // Two in three go upwards, which leaves one in six for each side.
  if (!random.one_in(3)) return Flight::upwards;
  return random.pick({Flight::leftwards, Flight::rightwards});
}

void gather(std::span<const Member> formation, const o_balloon& leader, BalloonReferee& referee) {
  for (const Member& member : formation) {
    auto& balloon = leader.game.create<o_balloon>(leader.pos + member.offset, referee, leader.flight);
    balloon.angle = member.angle;
    balloon.depth = leader.depth + member.depth;
    if (member.sway != Sway::none) balloon.sway(member.sway == Sway::clockwise);
  }
}

}  // namespace

void BalloonRelease::update(int stage) {
  // The wait is 77 at stage 1 and 50 at stage 10, and stays at 20 from stage 20 on.
  if (every(game_, step_count_, std::max(80 - 3 * stage, 20))) release(stage);
  blossom_cooldown_.ran_out(game_);
}

void BalloonRelease::release(int stage) {
  Random& random = game_.random;
  // The limit is 7 at stage 1 and 25 at stage 10.
  const bool black = random.whole(0, 100) <= 5 + 2 * stage;
  const bool varied = stage >= first_varied_stage;
  Shape shape = Shape::single;
  // A black balloon always comes alone, so a formation has no black member. Otherwise three draws
  // in five are single.
  if (varied && !black) shape = random.pick({Shape::single, Shape::single, Shape::single, Shape::trio, Shape::blossom});
  // A blossom that is not allowed yet becomes a single balloon instead of being drawn again, so
  // trios stay at one in five.
  if (shape == Shape::blossom && (stage < first_blossom_stage || blossom_cooldown_.running())) shape = Shape::single;

  // At stage 10 the stage factor is 1.5, so the speed lies between 13.5 and 18 times factor, less
  // a tenth for a blossom.
  const Flight flight{.heading = varied ? draw_heading(random) : Flight::upwards,
                      .speed = random.whole(9, 12) * factor * (1 + stage / 20.0) * (shape == Shape::blossom ? 0.9 : 1)};
  auto& leader = game_.create<o_balloon>(start_for(flight.heading), referee_, flight);
  leader.black = black;
  if (shape == Shape::trio) gather(trio, leader, referee_);
  if (shape == Shape::blossom) sc_spawn_blossom(leader);
}

void BalloonRelease::sc_spawn_blossom(o_balloon& leader) {
  blossom_cooldown_.start(frames_between_blossoms);
  leader.sway(game_.random.coin());
  gather(blossom, leader, referee_);
}

Point BalloonRelease::start_for(Flight::Heading heading) {
  const Point size = game_.library.box(s_balloons).size();
  const Point room = game_.room_size;
  const auto between = [&](double low, double high) { return static_cast<double>(game_.random.whole(low, high)); };
  // Starts lie outside the room, so balloons come into view by flying: half a height below it, or
  // a full width beside it.
  if (heading == Flight::upwards) return {between(size.x, room.x - size.x), room.y + size.y / 2};
  return {heading == Flight::leftwards ? room.x + size.x : -size.x, between(300 * factor, room.y - 2 * size.y)};
}

}  // namespace pemma
