#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/bitmap.h"
#include "platform/sdl/sdl.h"

namespace platform::sdl {

/// For a thread of its own, whose use of SDL it ends. Throws std::runtime_error when the file's bytes are damaged.
engine::Bitmap decode_image(std::string_view file);
/// The bytes of a PNG file, or none. RGBA pixels are taken as premultiplied, and are changed.
std::string encode_png(SDL_Surface& pixels);

}  // namespace platform::sdl
