#pragma once

#include <string>

#include "engine/graphics/look.h"
#include "platform/sdl/sdl.h"

namespace platform::sdl {

/// Decodes an image file into premultiplied RGBA bytes, seen through a filter. Safe on any thread.
Owned<SDL_Surface> decode_image(const std::string& path, engine::Filter filter);
/// The bytes of a PNG file, or none. RGBA pixels are taken as premultiplied, and are changed.
std::string encode_png(SDL_Surface& pixels);

}  // namespace platform::sdl
