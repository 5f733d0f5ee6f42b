#pragma once

#include "engine/geometry.h"

namespace engine {
class Canvas;
class Instance;
}  // namespace engine

namespace pemma {

using namespace engine;  // NOLINT(google-build-using-namespace): the game speaks the engine's vocabulary

class Game;
class Object;

/// Room units per unit of the 1920 × 1080 design space.
inline constexpr double sf = 0.6;
/// Room units per unit of the older, 2730-wide design space.
inline constexpr double factor = 1920.0 / 2730.0 * sf;

/// Where the shared objects stand in the draw order. Room props lie between the scenery and the back button.
namespace layer {
inline constexpr double scenery = 1000;
inline constexpr double back_button = -100;
inline constexpr double hud_buttons = -200;
inline constexpr double hud = -300;
inline constexpr double curtain = -400;
}  // namespace layer

}  // namespace pemma
