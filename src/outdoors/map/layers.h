#pragma once

namespace pemma {

/// The draw order on the world map, from the back.
namespace map_layer {
inline constexpr double places = 10;
inline constexpr double car = 8;
inline constexpr double clouds = 6;
inline constexpr double plates = 4;
inline constexpr double birds = 2;
inline constexpr double child = 0;
}  // namespace map_layer

/// On the first visit everything but her home is this faint.
inline constexpr double faint_alpha = 0.3;

}  // namespace pemma
