/*
 * Collects sprites as tiles, then lays the tiles out on pages. Calls must come in order: `add` for
 * every sprite, `pack` once, then `place` once for each image. Until `place`, an image's `page` is
 * an index into `tiles_`; afterwards it is a page number. This lets images be copied or sliced
 * before anyone knows where their pixels will end up.
 */
#include "data/atlas.h"

#include <algorithm>
#include <cmath>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

/// Each tile's edge is repeated this far, so that filtering never picks up a neighbour.
constexpr int padding = 2;
/// A tile this large, such as a backdrop, gets a page of its own.
constexpr size_t own_page_pixels = 1'500'000;

// A sprite may gain a margin of 1 and the padding of 2 on both sides, 6 pixels in all. If that did
// not fit an empty page, `pack` would wait forever for the tile to be placed.
static_assert(largest_sprite + 2 * (padding + 1) <= Atlas::page_side);

/// Sets the rectangles' places, and tells whether all of them fit.
bool try_packing(std::vector<stbrp_rect>& rects, int width, int height) {
  stbrp_context context;
  // With as many nodes as the page has columns, stb_rect_pack need not round widths up.
  std::vector<stbrp_node> nodes(static_cast<size_t>(width));
  stbrp_init_target(&context, width, height, nodes.data(), width);
  return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 0;
}

PixelRect extent(const std::vector<stbrp_rect>& rects) {
  PixelRect used;
  for (const stbrp_rect& rect : rects) {
    used.width = std::max(used.width, rect.x + rect.w);
    used.height = std::max(used.height, rect.y + rect.h);
  }
  return used;
}

/// Tries narrower pages for rectangles that fit a whole one, and keeps the smallest.
void tighten(std::vector<stbrp_rect>& rects) {
  const auto area = [](const auto& packed) { return extent(packed).width * extent(packed).height; };
  // Each attempt overwrites the places in `trial`, so `rects` changes only when a narrower page
  // holds everything and covers less area. Widths go 1984, 1920 and so on, and the first that
  // fails ends the search.
  std::vector<stbrp_rect> trial = rects;
  for (int width = Atlas::page_side - 64; width > 0 && try_packing(trial, width, Atlas::page_side); width -= 64)
    if (area(trial) < area(rects)) rects = trial;
}

// Coordinates outside the tile are clamped to its nearest edge pixel, which also fills the
// corners. The caller must leave `padding` pixels free around `left` and `top`.
void paste_padded(const Bitmap& tile, Bitmap& page, int left, int top) {
  for (int y = -padding; y < tile.height + padding; ++y)
    for (int x = -padding; x < tile.width + padding; ++x)
      page.at(left + x, top + y) = tile.at(std::clamp(x, 0, tile.width - 1), std::clamp(y, 0, tile.height - 1));
}

}  // namespace

engine::Image Atlas::add(const Sprite& sprite, double logical_scale, const std::optional<Box>& box) {
  const Bitmap& ink = sprite.bitmap;
  const Box hard = box.value_or(Box{});
  // An edge within 0.01 of the box gets no margin; one that lies elsewhere gets one extra pixel.
  const auto margin = [](double edge, double hard_edge) { return std::abs(edge - hard_edge) < 0.01 ? 0 : 1; };
  const int left = margin(sprite.box.left, hard.left);
  const int top = margin(sprite.box.top, hard.top);
  Bitmap tile(left + ink.width + margin(sprite.box.right, hard.right),
              top + ink.height + margin(sprite.box.bottom, hard.bottom));
  for (int y = 0; y < ink.height; ++y) std::copy_n(&ink.at(0, y), ink.width, &tile.at(left, top + y));

  // Read from right to left: tile pixels are shifted back by the margin to sprite pixels, then
  // placed, then scaled. With a left margin of 1, tile column 1 is sprite column 0.
  const Affine to_logical = Affine::size(logical_scale, logical_scale) * sprite.placement() * Affine::move(-left, -top);
  const Point from = to_logical({0, 0});
  const Point to = to_logical({static_cast<double>(tile.width), static_cast<double>(tile.height)});
  engine::Image image{.width = tile.width, .height = tile.height, .area = {from.x, from.y, to.x, to.y}};
  image.opaque = std::ranges::all_of(tile.pixels, [](uint32_t pixel) { return pixel >> 24 == 0xff; });

  const std::string_view bytes(reinterpret_cast<const char*>(tile.pixels.data()), tile.pixels.size() * 4);
  // The width is part of the key because a 2 by 8 and a 4 by 4 tile can have the same bytes. For a
  // known tile emplace changes nothing and yields the earlier index.
  const auto [known, added] = tile_by_digest_.emplace(digest(bytes) + std::to_string(tile.width), tiles_.size());
  if (added) tiles_.push_back({std::move(tile)});
  image.page = known->second;
  return image;
}

// Large tiles fill pages first, one each, and the small ones then share as many pages as they
// need.
std::vector<Bitmap> Atlas::pack() {
  std::vector<Bitmap> pages;
  const auto fill_pages = [&](std::vector<size_t> waiting) {
    while (!waiting.empty()) pages.push_back(fill_page(waiting, static_cast<int>(pages.size())));
  };
  std::vector<size_t> small;
  for (size_t tile = 0; tile < tiles_.size(); ++tile) {
    if (tiles_[tile].bitmap.pixels.size() >= own_page_pixels)
      fill_pages({tile});
    else
      small.push_back(tile);
  }
  fill_pages(small);
  return pages;
}

// Places as many waiting tiles as fit and removes them from `waiting`, leaving the rest for the
// next page.
Bitmap Atlas::fill_page(std::vector<size_t>& waiting, int page) {
  std::vector<stbrp_rect> rects;
  for (const size_t tile : waiting) {
    const Bitmap& bitmap = tiles_[tile].bitmap;
    rects.push_back({.id = static_cast<int>(tile), .w = bitmap.width + 2 * padding, .h = bitmap.height + 2 * padding});
  }
  try_packing(rects, page_side, page_side);
  // Unplaced rectangles must go before `tighten`, which needs a set that fits as a whole.
  std::erase_if(rects, [](const stbrp_rect& rect) { return !rect.was_packed; });
  tighten(rects);

  Bitmap pixels(extent(rects).width, extent(rects).height);
  for (const stbrp_rect& rect : rects) {
    Tile& tile = tiles_[static_cast<size_t>(rect.id)];
    tile.page = page;
    tile.x = rect.x + padding;
    tile.y = rect.y + padding;
    paste_padded(tile.bitmap, pixels, tile.x, tile.y);
  }
  std::erase_if(waiting, [&](size_t tile) { return tiles_[tile].page >= 0; });
  return pixels;
}

void Atlas::place(engine::Image& image) const {
  if (image.page < 0) return;
  const Tile& tile = tiles_[static_cast<size_t>(image.page)];
  image.page = tile.page;
  // Adding keeps the offset of a slice: one that starts at column 40 of a tile at x 102 ends up at
  // 142.
  image.x += tile.x;
  image.y += tile.y;
}

}  // namespace bake
