#pragma once

#include "core/basics.h"

namespace pemma {

/// The draw order in the park, from the back. The child walks at -11.
namespace park_layer {
inline constexpr double behind_booths = 20;
inline constexpr double booths = 10;
inline constexpr double before_booths = 5;
inline constexpr double gift_box = -12;
inline constexpr double car = -13;
}  // namespace park_layer

/// The trees, the bench, the bin and the clouds.
void create_park_scenery(Game& game);
/// The sky and its clouds, which pass behind the hills.
void draw_park_sky(Game& game, Canvas& canvas);

}  // namespace pemma
