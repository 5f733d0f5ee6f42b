#pragma once

#include <span>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// A line to move along, measured from 0 to 1 by length.
class Path {
 public:
  enum class Ends { open, closed };

  Path() = default;
  static Path straight(std::span<const Point> corners, Ends ends = Ends::open);
  /// A curve that rounds off the corners; an open one still begins and ends on the first and the last.
  static Path smooth(std::span<const Point> corners, Ends ends = Ends::open);

  /// The same line, scaled about (0, 0) and then moved.
  Path placed(Scale scale, Point offset = {}) const;
  /// The same line, moved so that it begins there.
  Path starting_at(Point start) const;

  Point at(double position) const;
  double length() const { return lengths_.empty() ? 0 : lengths_.back(); }
  const std::vector<Point>& points() const { return points_; }
  bool empty() const { return points_.empty(); }

 private:
  std::vector<Point> points_;
  std::vector<double> lengths_;
};

/// How a walker feels its way round obstacles.
struct Steering {
  double step = 4;        ///< distance between the path's points
  double max_turn = 120;  ///< per step, unless it must turn on the spot
  double turn_step = 6;
  double look_ahead = 90;
  double give_up_at = 10;  ///< times the straight distance
};

/// Plans a walk for a body (a box around the walker's position). It stops short when there is no way.
Path plan_path(Point from, Point to, const Box& body, std::span<const Box> obstacles, const Steering& steering);

}  // namespace engine
