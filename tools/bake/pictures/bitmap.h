#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "base/files.h"

namespace bake {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels as cairo has them: ARGB words with premultiplied alpha.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows) : width(columns), height(rows), pixels(offset(0, rows)) {}

  size_t offset(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
  }
  uint32_t& at(int x, int y) { return pixels[offset(x, y)]; }
  const uint32_t& at(int x, int y) const { return pixels[offset(x, y)]; }
  bool empty() const { return pixels.empty(); }

  /// The first column that is not transparent, and the one after the last.
  std::pair<int, int> ink_in_row(int y) const;
  /// The smallest rectangle around all that is not transparent.
  PixelRect ink() const;
  Bitmap cropped(const PixelRect& rect) const;
  void save_png(const fs::path& file) const;
  /// A 24-bit bitmap file laid on white, for tools that take no other picture (the Windows installer's pages).
  void save_bmp(const fs::path& file) const;

  bool operator==(const Bitmap&) const = default;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Both work on the bitmap's own pixels.
Surface surface_of(const Bitmap& bitmap);
Painter paint_on(Bitmap& bitmap);

}  // namespace bake
