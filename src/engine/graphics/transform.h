#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace engine {

/// Any mix of scaling, turning and moving: where the two axes and the origin end up.
struct Transform {
  Point across{1, 0};
  Point down{0, 1};
  Point origin;

  /// Scales, then turns, then moves.
  static Transform placing(Point at, Scale scale = {}, double degrees = 0) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, at};
    const Point along = polar(1, degrees);
    return {along * scale.x, Point{-along.y, along.x} * scale.y, at};
  }

  /// Lays one box onto another.
  static Transform fitting(const Box& from, const Box& onto) {
    const Scale scale{onto.width() / from.width(), onto.height() / from.height()};
    return placing(onto.top_left() - from.top_left() * scale, scale);
  }

  constexpr Point operator()(Point point) const { return origin + across * point.x + down * point.y; }
  /// For a transform that neither turns nor mirrors.
  constexpr Box operator()(const Box& box) const {
    return Box::between((*this)(box.top_left()), (*this)(Point{box.right, box.bottom}));
  }
  /// The other one first, then this.
  constexpr Transform operator*(const Transform& first) const {
    return {across * first.across.x + down * first.across.y, across * first.down.x + down * first.down.y,
            (*this)(first.origin)};
  }
};

/// What two boxes share; it has no width or no height when they are apart.
constexpr Box overlap(const Box& a, const Box& b) {
  const double left = std::max(a.left, b.left);
  const double top = std::max(a.top, b.top);
  return {left, top, std::max(left, std::min(a.right, b.right)), std::max(top, std::min(a.bottom, b.bottom))};
}

/// The least box that holds both.
constexpr Box bounding(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

constexpr bool is_empty(const Box& box) { return !(box.width() > 0 && box.height() > 0); }

}  // namespace engine
