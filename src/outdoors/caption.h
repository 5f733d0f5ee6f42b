#pragma once

#include <string_view>

#include "core/basics.h"
#include "engine/geometry.h"
#include "engine/graphics/look.h"

namespace pemma {

/// A shadowed caption with a dark rim, so that it reads on pale paving and on a busy map.
void draw_rimmed_caption(Canvas& canvas, std::string_view text, Point at, const TextStyle& style);

}  // namespace pemma
