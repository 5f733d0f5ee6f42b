#pragma once

#include "engine/geometry.h"

namespace engine {

/// What the player does in this frame. Nothing is consumed: every object sees the same press.
struct Input {
  Point pointer;         ///< in the room, through the view; it stays where the last touch ended
  Point screen_pointer;  ///< in the screen-space layer
  bool pressed = false;  ///< went down in this frame; a press always shows as held for its frame
  bool held = false;
  bool released = false;
  bool touched = false;  ///< any of the five touch points went down in this frame
  bool moved = false;    ///< the pointer is not where it was in the last frame
  bool back_key = false;
  bool escape_key = false;
  bool space_key = false;
  bool focused = true;
  bool suspended = false;
};

}  // namespace engine
