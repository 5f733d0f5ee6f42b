#pragma once

#include <optional>
#include <string>

#include "base/cache.h"
#include "pictures/bitmap.h"
#include "pictures/geometry.h"

namespace bake {

/// What would be larger is rendered at a lower density, to fit an atlas page with its padding.
inline constexpr int largest_sprite = 2040;

/// Rendered pixels, trimmed to their ink.
struct Sprite {
  Bitmap bitmap;
  Box box;               ///< What the pixels cover, in design units.
  bool clipped = false;  ///< The drawing went on beyond all that can be rendered.

  /// From pixels to design units.
  Affine placement() const;
};

/// Composed SVG as a file of its own, showing the region `view`.
std::string svg_document(const std::string& svg, const Box& view);
/// Renders exactly `region` of composed SVG.
Bitmap render_region(const std::string& svg, const Box& region, int width, int height);

/// Everything that decides a sprite's pixels, as text.
std::string sprite_inputs(const std::string& svg, double density, const std::optional<Box>& clip);

/// Renders all the ink of composed SVG, or what of it lies in `clip`.
Sprite render_sprite(const Cache& cache, const std::string& svg, double density, const std::optional<Box>& clip);

}  // namespace bake
