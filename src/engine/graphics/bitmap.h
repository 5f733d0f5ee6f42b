#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/graphics/renderer.h"

namespace engine {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  constexpr auto operator<=>(const PixelRect&) const = default;
};

/// Pixels in main memory, row by row, with premultiplied alpha.
struct Bitmap {
  explicit Bitmap(PixelSize pixel_size)
      : size(pixel_size), pixels(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height)) {}

  Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }

  PixelSize size;
  std::vector<Rgba> pixels;
};

void apply(Filter filter, Bitmap& bitmap);
/// Each pixel is the mean of four. An odd last row or column counts twice.
Bitmap halved(const Bitmap& bitmap);

/// A rectangle of a bitmap in a fraction of its memory. Unpacking it is nearly as quick as copying it.
class PackedBitmap {
 public:
  /// Throws std::runtime_error when the rectangle does not lie within the bitmap.
  PackedBitmap(const Bitmap& bitmap, const PixelRect& part);

  Bitmap unpacked() const;

 private:
  PixelSize size_;
  std::string bytes_;
};

}  // namespace engine
