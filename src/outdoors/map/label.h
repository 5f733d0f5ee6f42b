#pragma once

#include <string_view>

#include "core/game.h"

namespace pemma {

/// Where a place's name stands, in the older design space.
struct Plate {
  std::string_view location;
  Point spot;
};
inline constexpr Plate park_plate{"Park", {1717, 1347}};

/// The middle of a plate, in the room.
Point plate_spot(const Game& game, const Plate& plate);
/// The six name plates. One that the tutorial has just opened loses its padlock, and the hand points at its place.
void create_name_plates(Game& game);
void point_at_park(Game& game);

}  // namespace pemma
