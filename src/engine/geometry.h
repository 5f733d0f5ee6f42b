#pragma once

// Points and boxes in room units. y runs down; angles are degrees, counter-clockwise from the right.

namespace engine {

struct Point {
  double x = 0;
  double y = 0;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(double times) const { return {x * times, y * times}; }
  constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }
  constexpr bool operator==(const Point&) const = default;
};

/// A scale along each axis; one number scales both. A negative scale mirrors.
struct Scale {
  double x = 1;
  double y = 1;

  constexpr Scale() = default;
  constexpr Scale(double both) : x(both), y(both) {}  // NOLINT(google-explicit-constructor)
  constexpr Scale(double across, double down) : x(across), y(down) {}

  constexpr Scale operator*(double times) const { return {x * times, y * times}; }
  constexpr Scale mirrored() const { return {-x, y}; }
  constexpr bool operator==(const Scale&) const = default;
};

constexpr Point operator*(Point point, Scale scale) { return {point.x * scale.x, point.y * scale.y}; }

/// An upright rectangle; its edges belong to it.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Box between(Point top_left, Point bottom_right) {
    return {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
  }
  static constexpr Box around(Point centre, double half_width, double half_height) {
    return {centre.x - half_width, centre.y - half_height, centre.x + half_width, centre.y + half_height};
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Point top_left() const { return {left, top}; }
  constexpr Point size() const { return {width(), height()}; }
  constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  constexpr Box operator+(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  constexpr bool operator==(const Box&) const = default;
};

double distance(Point from, Point to);
/// 0 inside the box.
double distance(Point from, const Box& to);
/// 0 when the boxes touch.
double distance(const Box& from, const Box& to);
/// In [0, 360).
double direction(Point from, Point to);
/// The offset of this length in this direction.
Point polar(double length, double degrees);
Point turned(Point offset, double degrees);
/// The upright box around a box that is scaled and turned about (0, 0) and then moved there.
Box placed(const Box& box, Point at, Scale scale, double degrees);

}  // namespace engine
