/*
 * Fits a room's shape into a window and centres it.
 */
#include "engine/platform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Box letterbox(Point room_size, PixelSize window) {
  const double zoom = std::min(window.width / room_size.x, window.height / room_size.y);
  // At least one pixel each way, so a window of no size still gives a box.
  const Point size{std::max(1.0, std::round(room_size.x * zoom)), std::max(1.0, std::round(room_size.y * zoom))};
  return Box::between({}, size) +
         Point{std::floor((window.width - size.x) / 2), std::floor((window.height - size.y) / 2)};
}

}  // namespace engine
