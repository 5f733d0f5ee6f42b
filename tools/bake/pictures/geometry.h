#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace bake {

struct Point {
  double x = 0, y = 0;
};

/// An upright rectangle; the default one is empty and grows to hold what is added.
struct Box {
  static constexpr double far_away = std::numeric_limits<double>::infinity();
  double left = far_away, top = far_away, right = -far_away, bottom = -far_away;

  /// From "L T R B".
  static Box parse(std::string_view text);

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  Box scaled(double by) const { return {left * by, top * by, right * by, bottom * by}; }
  void add(Point p) { add(Box{p.x, p.y, p.x, p.y}); }
  void add(const Box& o) {
    *this = {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
  bool operator==(const Box&) const = default;
};

/// A transform in SVG's terms: x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Affine move(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine size(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Affine turn(double degrees_clockwise);
  /// From the value of a `transform` attribute.
  static Affine parse(std::string_view text);

  std::string to_svg() const;
  Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  /// `inner` is applied first.
  Affine operator*(const Affine& inner) const;
  double determinant() const { return a * d - b * c; }
};

}  // namespace bake
