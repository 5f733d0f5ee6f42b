/*
 * Renders SVG fragments to bitmaps through librsvg and trims them to sprites that know which
 * region they cover. render_sprite first asks the cache, under a text made of all the inputs; on a
 * miss it renders, and packs the result if the cache keeps things. Without a clip the extent of
 * the ink is estimated, then widened until the drawing no longer touches the edge. Sprites that
 * come out too large are rendered again at a lower density.
 */
#include "pictures/raster.h"

#include <librsvg/rsvg.h>
#include <zlib.h>

#include <cmath>
#include <cstring>

#include "base/error.h"

namespace bake {
namespace {

/// Raise this when the same SVG is to give other pixels.
constexpr int raster_version = 2;

constexpr double most_pixels = 64e6;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes ownership of the error, which may be null. The message is copied first, because clearing
// the error frees it.
[[noreturn]] void fail(GError* error) {
  const std::string reason = error ? error->message : "cannot be rendered";
  g_clear_error(&error);
  throw Error("{}", reason);
}

Handle load(const std::string& svg, const Box& view) {
  const std::string text = svg_document(svg, view);
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                g_object_unref);
  if (!handle) fail(error);
  return handle;
}

/// Roughly where the ink is: blind to blurs and clipping paths.
Box estimate_ink(const std::string& svg) {
  // Ink outside the viewport is measured too. The scale is 1, since cairo overlooks strokes that are scaled far down.
  constexpr RsvgRectangle any_viewport{0, 0, 64, 64};
  const Handle handle = load(svg, {0, 0, any_viewport.width, any_viewport.height});
  RsvgRectangle ink{};
  GError* error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &any_viewport, &ink, nullptr, &error)) fail(error);
  return {ink.x, ink.y, ink.x + ink.width, ink.y + ink.height};
}

Sprite render_trimmed(const std::string& svg, const Box& region, double density) {
  // At least one pixel each way, however thin the region. They stay doubles so that the limit is
  // tested before a huge value is cast to int.
  const double columns = std::max(1.0, std::round(region.width() * density));
  const double rows = std::max(1.0, std::round(region.height() * density));
  if (columns * rows > most_pixels) throw Error("{} x {} pixels are too many", columns, rows);
  const Bitmap whole = render_region(svg, region, static_cast<int>(columns), static_cast<int>(rows));
  const PixelRect ink = whole.ink();
  // Nothing was drawn: the empty sprite is not marked as clipped, so render_all_ink stops at it.
  if (ink.width == 0) return {};
  // Divides by the rounded count and not by the density, as the two can differ: a region 10.3 wide
  // at density 1 has 10 columns of 1.03 units each.
  const auto x = [&](int column) { return region.left + region.width() * column / columns; };
  const auto y = [&](int row) { return region.top + region.height() * row / rows; };
  // Ink on the outermost row or column may go on beyond it, so it counts as clipped.
  return {whole.cropped(ink),
          {x(ink.x), y(ink.y), x(ink.x + ink.width), y(ink.y + ink.height)},
          ink.x == 0 || ink.y == 0 || ink.x + ink.width == whole.width || ink.y + ink.height == whole.height};
}

Sprite render_all_ink(const std::string& svg, double density) {
  const Box estimate = estimate_ink(svg);
  Sprite sprite;
  // The estimate misses blurs, so a margin is added, and a larger one is tried while ink still
  // touches the edge. If even the last is too small, that sprite is returned with clipped set.
  for (const double margin : {16, 96, 512}) {
    const Box pixels = estimate.grown(margin).scaled(density);
    // Rounding outwards to whole pixels keeps the sampling grid the same whatever the margin: an
    // edge at -16 with density 1.3 lies at -20.8 and goes to -21.
    const Box on_grid{std::floor(pixels.left), std::floor(pixels.top), std::ceil(pixels.right),
                      std::ceil(pixels.bottom)};
    sprite = render_trimmed(svg, on_grid.scaled(1 / density), density);
    if (!sprite.clipped) break;
  }
  return sprite;
}

Sprite render(const std::string& svg, double density, const std::optional<Box>& clip) {
  Sprite sprite = clip ? render_trimmed(svg, *clip, density) : render_all_ink(svg, density);
  // Being cut off at a clip that was asked for does not count as clipped.
  if (clip) sprite.clipped = false;
  const int side = std::max(sprite.bitmap.width, sprite.bitmap.height);
  // The four spare pixels leave room for rounding, so that the next pass should fit: a side of
  // 4072 at density 2 is rendered again at density 1.
  return side <= largest_sprite ? sprite : render(svg, density * (largest_sprite - 4) / side, clip);
}

// Stored byte for byte as it lies in memory, so a change to its layout also calls for a new
// raster_version, or kept sprites would be misread. The wide flag fills the struct to an
// eight-byte boundary, without padding at its end.
struct PackedHeader {
  Box box;
  int32_t width, height;
  int64_t clipped;
};

std::string pack(const Sprite& sprite) {
  const PackedHeader header{sprite.box, sprite.bitmap.width, sprite.bitmap.height, sprite.clipped};
  const uLong size = sprite.bitmap.pixels.size() * sizeof(uint32_t);
  // Room for the worst case; compress2 then puts the true length into packed_size, and the string
  // is cut to that.
  uLongf packed_size = compressBound(size);
  std::string bytes(sizeof header + packed_size, 0);
  std::memcpy(bytes.data(), &header, sizeof header);
  compress2(reinterpret_cast<Bytef*>(&bytes[sizeof header]), &packed_size,
            reinterpret_cast<const Bytef*>(sprite.bitmap.pixels.data()), size, Z_BEST_SPEED);
  bytes.resize(sizeof header + packed_size);
  return bytes;
}

Sprite unpack(const std::string& bytes) {
  PackedHeader header{};
  std::memcpy(&header, bytes.data(), sizeof header);
  // The bitmap is sized from the header first, since its pixel count gives the room that
  // uncompress may fill.
  Sprite sprite{Bitmap(header.width, header.height), header.box, header.clipped != 0};
  uLongf size = sprite.bitmap.pixels.size() * sizeof(uint32_t);
  uncompress(reinterpret_cast<Bytef*>(sprite.bitmap.pixels.data()), &size,
             reinterpret_cast<const Bytef*>(&bytes[sizeof header]), bytes.size() - sizeof header);
  return sprite;
}

}  // namespace

Affine Sprite::placement() const {
  // Scales first, then moves: 8 pixels across a box from 10 to 14 are 0.5 units each, so pixel 2
  // starts at 11. The bitmap must not be empty, as its sides are divisors.
  return Affine::move(box.left, box.top) * Affine::size(box.width() / bitmap.width, box.height() / bitmap.height);
}

std::string svg_document(const std::string& svg, const Box& view) {
  // Without preserveAspectRatio="none" a view whose proportions differ slightly from the
  // whole-pixel viewport would be centred with gaps, and pixels would no longer map evenly to
  // units.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)", view.left,
      view.top, view.width(), view.height(), svg);
}

Bitmap render_region(const std::string& svg, const Box& region, int width, int height) {
  Bitmap bitmap(width, height);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(load(svg, region).get(), paint_on(bitmap).get(), &viewport, &error)) fail(error);
  return bitmap;
}

std::string sprite_inputs(const std::string& svg, double density, const std::optional<Box>& clip) {
  const auto [left, top, right, bottom] = clip.value_or(Box{});
  // The version is part of the text, so raising it leaves older cache entries unfound. Doubles are
  // written so that they read back exactly, which keeps close densities apart.
  return fmt::format("sprite {} {} {} {} {} {} {}", raster_version, density, left, top, right, bottom, svg);
}

Sprite render_sprite(const Cache& cache, const std::string& svg, double density, const std::optional<Box>& clip) {
  const std::string inputs = sprite_inputs(svg, density, clip);
  if (const auto kept = cache.find(inputs)) return unpack(*kept);
  Sprite sprite = render(svg, density, clip);
  // Packing is skipped when the cache would not keep the result.
  if (cache.keeps()) cache.store(inputs, pack(sprite));
  return sprite;
}

}  // namespace bake
