#pragma once

#include <initializer_list>
#include <span>

#include "core/object.h"

// What the child's walks and the cat's have in common.

namespace pemma {

/// A spot on the floor, and the spots that a walk from there may lead to.
struct WayPoint {
  constexpr WayPoint(Point spot, std::initializer_list<int> neighbours) : at(spot) {
    for (const int neighbour : neighbours) next[next_count++] = neighbour;
  }

  Point at;
  std::array<int, 10> next{};
  std::size_t next_count = 0;
};

/// A neighbour of a way point; from -1, any of them.
int next_way_point(Game& game, std::span<const WayPoint> way_points, int from);
/// A point with whole coordinates.
Point random_point(Game& game, const Box& area);

/// Sets off round the room's obstacles.
void walk_to(Object& walker, Point target, double speed, const Steering& steering);
/// Changes the facing only when the next few points of the path all lie on one side.
void face_along_path(const Object& walker, int points_ahead, bool& faces_left);

}  // namespace pemma
