#pragma once

/// Where the furniture stands in the draw order. The child walks at -5 or -6, and the cat sorts herself by the bowl.
namespace pemma::house_layer {

inline constexpr double on_wall = 10;
inline constexpr double behind_child = 0;
inline constexpr double before_child = -7;
inline constexpr double table = -8;
inline constexpr double bowl = -12;
inline constexpr double park_coin = -16;

}  // namespace pemma::house_layer
