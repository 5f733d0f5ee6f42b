/*
 * Keeps a line as points with the running length up to each, so that a share of the length can be
 * turned into a point. Curves, scaled and moved copies all end in straight(), which measures them
 * afresh.
 */
#include "engine/path.h"

#include <algorithm>
#include <cmath>

namespace engine {

Path Path::straight(std::span<const Point> corners, Ends ends) {
  Path path;
  path.points_.assign(corners.begin(), corners.end());
  if (path.empty()) return path;
  if (ends == Ends::closed) path.points_.push_back(corners.front());
  Point last = corners.front();
  for (const Point point : path.points_) {
    // Corners (0, 0), (3, 4) and (3, 10) give 0, 5 and 11.
    path.lengths_.push_back(path.length() + distance(last, point));
    last = point;
  }
  return path;
}

Path Path::smooth(std::span<const Point> corners, Ends ends) {
  const std::size_t count = corners.size();
  if (count < 3) return straight(corners, ends);

  // Each corner becomes a parabola between the middles of its two sides.
  constexpr double spacing = 4;
  const bool open = ends == Ends::open;
  std::vector<Point> curve;
  for (std::size_t i = open ? 1 : 0; i < (open ? count - 1 : count); ++i) {
    const Point corner = corners[i];
    const Point before = corners[(i + count - 1) % count];
    const Point after = corners[(i + 1) % count];
    const Point from = open && i == 1 ? before : (before + corner) / 2;
    const Point to = open && i == count - 2 ? after : (corner + after) / 2;
    const int steps = std::max(1, static_cast<int>((distance(from, corner) + distance(corner, to)) / spacing));
    // Leaves out t = 1, because the next parabola begins there; an open curve gets its last corner
    // after the loop.
    for (int step = 0; step < steps; ++step) {
      const double t = static_cast<double>(step) / steps;
      curve.push_back(from * ((1 - t) * (1 - t)) + corner * (2 * t * (1 - t)) + to * (t * t));
    }
  }
  if (open) curve.push_back(corners.back());
  return straight(curve, ends);
}

Path Path::placed(Scale scale, Point offset) const {
  std::vector<Point> moved = points_;
  for (Point& point : moved) point = point * scale + offset;
  // Open even for a closed line, whose points already repeat the first one.
  return straight(moved);
}

Path Path::starting_at(Point start) const { return empty() ? Path{} : placed(1, start - points_.front()); }

Point Path::at(double position) const {
  if (empty()) return {};
  const double along = std::max(position, 0.0) * length();
  // The first length beyond the spot, so points that coincide are skipped and the division below
  // is never by zero. With lengths 0, 5 and 11, position 0.5 is 5.5 along, in the second piece.
  const auto next = static_cast<std::size_t>(std::ranges::upper_bound(lengths_, along) - lengths_.begin());
  if (next == points_.size()) return points_.back();
  const double share = (along - lengths_[next - 1]) / (lengths_[next] - lengths_[next - 1]);
  return points_[next - 1] + (points_[next] - points_[next - 1]) * share;
}

}  // namespace engine
