#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/path.h"

namespace engine {
namespace {

/// The share of the way from one point to another at which it enters a box.
std::optional<double> entry(Point from, Point to, const Box& box) {
  double enters = 0;
  double leaves = 1;
  const auto crosses = [&](double start, double change, double low, double high) {
    if (change == 0) return start > low && start < high;
    enters = std::max(enters, std::min((low - start) / change, (high - start) / change));
    leaves = std::min(leaves, std::max((low - start) / change, (high - start) / change));
    return enters < leaves;
  };
  if (crosses(from.x, to.x - from.x, box.left, box.right) && crosses(from.y, to.y - from.y, box.top, box.bottom))
    return enters;
  return std::nullopt;
}

/// Walks a point between boxes. It passes them all on the same side, which keeps it from dithering before a wall.
class Walker {
 public:
  Walker(std::span<const Box> walls, const Steering& steering, Point goal, double side)
      : walls_(walls), steering_(steering), goal_(goal), side_(side) {}

  /// Ends on the goal, or else where it came nearest.
  Path walk(Point from) const {
    std::vector<Point> points{from};
    double heading = direction(from, goal_);
    const double most_steps = steering_.give_up_at * distance(from, goal_) / steering_.step;
    while (static_cast<double>(points.size()) <= most_steps + 1) {
      const Point here = points.back();
      if (distance(here, goal_) <= steering_.step && is_clear(here, goal_)) {
        points.push_back(goal_);
        return Path::straight(points);
      }
      auto way = free_way(here, heading, steering_.max_turn, steering_.look_ahead);
      if (!way) way = free_way(here, heading, 180, steering_.step);
      if (!way) break;
      heading = *way;
      points.push_back(here + polar(steering_.step, heading));
    }
    const auto nearest = std::ranges::min_element(points, {}, [&](Point point) { return distance(point, goal_); });
    return Path::straight(std::span(points).first(static_cast<std::size_t>(nearest - points.begin()) + 1));
  }

 private:
  bool is_clear(Point from, Point to) const {
    return std::ranges::none_of(walls_, [&](const Box& wall) { return entry(from, to, wall).has_value(); });
  }

  std::optional<double> free_way(Point here, double heading, double max_turn, double look_ahead) const {
    const double reach = std::max(steering_.step, std::min(look_ahead, distance(here, goal_)));
    const double straight_on = direction(here, goal_);
    for (int tried = 0; tried * steering_.turn_step < 360; ++tried) {
      const double way = straight_on + side_ * tried * steering_.turn_step;
      if (std::abs(std::remainder(way - heading, 360)) <= max_turn && is_clear(here, here + polar(reach, way)))
        return way;
    }
    return std::nullopt;
  }

  std::span<const Box> walls_;
  Steering steering_;
  Point goal_;
  double side_;
};

}  // namespace

Path plan_path(Point from, Point to, const Box& body, std::span<const Box> obstacles, const Steering& steering) {
  // Obstacles grow by the body, so that the walker is a point. One that she already stands in does not hold her.
  std::vector<Box> walls;
  for (const Box& obstacle : obstacles) {
    const Box wall{obstacle.left - body.right, obstacle.top - body.bottom, obstacle.right - body.left,
                   obstacle.bottom - body.top};
    if (!entry(from, from, wall)) walls.push_back(wall);
  }

  // A goal inside an obstacle gives way to the last free spot before it.
  const auto is_blocked = [&](Point point) {
    return std::ranges::any_of(walls, [&](const Box& wall) { return wall.contains(point); });
  };
  Point goal = to;
  while (goal != from && is_blocked(goal))
    goal = distance(goal, from) <= steering.step ? from : goal + polar(steering.step, direction(goal, from));

  Path left = Walker(walls, steering, goal, 1).walk(from);
  Path right = Walker(walls, steering, goal, -1).walk(from);
  const auto cost = [&](const Path& path) { return std::pair(distance(path.points().back(), goal), path.length()); };
  return cost(left) <= cost(right) ? std::move(left) : std::move(right);
}

}  // namespace engine
