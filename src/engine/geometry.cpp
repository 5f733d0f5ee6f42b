/*
 * Measures distances and directions between points and boxes, and turns and places them. The point
 * and box distances come down to one gap calculation. Everything that turns takes its direction
 * from one helper, which negates the sine because y runs down, just as the direction function
 * swaps its y difference.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double radians_per_degree = std::numbers::pi / 180;

double length(double across, double down) { return std::sqrt(across * across + down * down); }

/// Exact along the axes, so that what moves straight does not drift sideways.
Point unit(double degrees) {
  static constexpr std::array<Point, 4> axes{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
  const double quarters = degrees / 90;
  // The bound keeps the cast within int. The mask wraps negative turns too: -90 degrees is -1
  // quarter, and -1 & 3 is 3, the axis pointing down.
  if (std::abs(quarters) < 1e9 && quarters == static_cast<int>(quarters)) return axes[static_cast<int>(quarters) & 3];
  return {std::cos(degrees * radians_per_degree), -std::sin(degrees * radians_per_degree)};
}

}  // namespace

double distance(Point from, Point to) { return length(to.x - from.x, to.y - from.y); }

double distance(Point from, const Box& to) { return distance(Box::between(from, from), to); }

double distance(const Box& from, const Box& to) {
  return length(std::max({0.0, to.left - from.right, from.left - to.right}),
                std::max({0.0, to.top - from.bottom, from.top - to.bottom}));
}

double direction(Point from, Point to) {
  const double degrees = std::atan2(from.y - to.y, to.x - from.x) / radians_per_degree;
  // A tiny negative angle plus 360 can round to 360 itself; fmod brings that back to 0.
  return degrees < 0 ? std::fmod(degrees + 360, 360) : degrees;
}

Point polar(double length, double degrees) { return unit(degrees) * length; }

Point turned(Point offset, double degrees) {
  const Point along = unit(degrees);
  return {offset.x * along.x - offset.y * along.y, offset.x * along.y + offset.y * along.x};
}

Box placed(const Box& box, Point at, Scale scale, double degrees) {
  if (degrees == 0) {
    const Point a = box.top_left() * scale;
    const Point b = Point{box.right, box.bottom} * scale;
    return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)} + at;
  }
  // Half the extent of each turned side: a 4 by 2 box turned by 90 degrees gives (0, -2) and (1,
  // 0), so it becomes 2 wide and 4 high.
  const Point across = turned({box.width() * scale.x / 2, 0}, degrees);
  const Point down = turned({0, box.height() * scale.y / 2}, degrees);
  return Box::around(at + turned(box.centre() * scale, degrees), std::abs(across.x) + std::abs(down.x),
                     std::abs(across.y) + std::abs(down.y));
}

}  // namespace engine
