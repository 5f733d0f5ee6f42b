/*
 * Chooses targets for a walker, sends it off on a planned path, and turns its facing by the path
 * points still ahead of it.
 */
#include "characters/walking.h"

#include <algorithm>

#include "characters/surroundings.h"

namespace pemma {

int next_way_point(Game& game, std::span<const WayPoint> way_points, int from) {
  const int count = static_cast<int>(way_points.size());
  // Any index outside the list counts as no starting point, not just -1, so the list must not be
  // empty.
  if (from < 0 || from >= count) return game.random.whole(0, count - 1);
  const WayPoint& here = way_points[static_cast<std::size_t>(from)];
  // Only the first next_count slots are real neighbours; the rest hold 0, which is itself a valid
  // index.
  return game.random.pick(std::span(here.next).first(here.next_count));
}

Point random_point(Game& game, const Box& area) {
  const double x = game.random.whole(area.left, area.right);
  const double y = game.random.whole(area.top, area.bottom);
  return {x, y};
}

void walk_to(Object& walker, Point target, double speed, const Steering& steering) {
  constexpr Box feet = Box::around({}, 16, 4);
  std::vector<Box> obstacles;
  for (const o_path_block& block : walker.game.each<o_path_block>()) obstacles.push_back(block.area());
  walker.follow(plan_path(walker.pos, target, feet, obstacles, steering), speed);
}

void face_along_path(const Object& walker, int points_ahead, bool& faces_left) {
  const std::vector<Point>& points = walker.path().points();
  const int last = static_cast<int>(points.size()) - 1;
  // With 11 points and half the path done, here is 5; looking 3 ahead tests points 6 to 8.
  const int here = rounded(walker.path_position * last);
  if (here + points_ahead > last) return;
  const auto ahead =
      std::span(points).subspan(static_cast<std::size_t>(here) + 1, static_cast<std::size_t>(points_ahead));
  if (std::ranges::all_of(ahead, [&](Point point) { return !at_least(point.x, walker.pos.x); })) faces_left = true;
  if (std::ranges::all_of(ahead, [&](Point point) { return !at_most(point.x, walker.pos.x); })) faces_left = false;
}

}  // namespace pemma
