#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/manifest.h"
#include "pictures/raster.h"

namespace bake {

/// Packs the sprites of one folder into pages. Equal pixels are stored once.
class Atlas {
 public:
  static constexpr int page_side = 2048;

  /// The image is not placed yet: its `page` stands for the sprite until `place` is called.
  /// Sides that lie on `box` keep a hard edge, so that tiles meet without a seam; the others fade out.
  engine::Image add(const Sprite& sprite, double logical_scale, const std::optional<Box>& box = {});
  /// Returns the pages, once everything is added.
  std::vector<Bitmap> pack();
  /// Points an image from `add`, or a part of one, at its pixels in the pages.
  void place(engine::Image& image) const;

 private:
  struct Tile {
    Bitmap bitmap;
    int page = -1, x = 0, y = 0;
  };

  Bitmap fill_page(std::vector<size_t>& waiting, int page);

  std::vector<Tile> tiles_;
  std::map<std::string, int> tile_by_digest_;
};

}  // namespace bake
