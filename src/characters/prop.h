#pragma once

#include <functional>

#include "core/prop.h"

namespace pemma {

/// Draws a character and her props from the back of the room to the front.
void draw_among_props(const Object& figure, Character character, Canvas& canvas, const std::function<void()>& drawing);

}  // namespace pemma
