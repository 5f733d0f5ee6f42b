/*
 * Filters, halves and packs pictures in main memory. Packing first cuts the rectangle into a
 * bitmap of its own, so that its rows lie end to end for zstd, and unpacking restores them using
 * the stored size. Errors from zstd are thrown as exceptions.
 */
#include "engine/graphics/bitmap.h"

#include <zstd.h>

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

constexpr int quickest_level = 1;

std::size_t checked(std::size_t result) {
  if (ZSTD_isError(result) != 0) throw std::runtime_error(ZSTD_getErrorName(result));
  return result;
}

Bitmap cut(const Bitmap& bitmap, const PixelRect& part) {
  if (part.x < 0 || part.y < 0 || part.x + part.width > bitmap.size.width || part.y + part.height > bitmap.size.height)
    throw std::runtime_error("the game's data is damaged: a picture lies outside its page");
  Bitmap piece({part.width, part.height});
  for (int y = 0; y < part.height; ++y) std::copy_n(&bitmap.at(part.x, part.y + y), part.width, &piece.at(0, y));
  return piece;
}

}  // namespace

void apply(Filter filter, Bitmap& bitmap) {
  if (filter == Filter::none) return;
  for (Rgba& pixel : bitmap.pixels) {
    // The weights add up to 256, so white stays at 255.
    const int luma = (77 * pixel.red + 150 * pixel.green + 29 * pixel.blue) / 256;
    // Without grey, each channel takes the alpha, which in premultiplied colour is a white
    // silhouette.
    pixel.red = pixel.green = pixel.blue = filter == Filter::grey ? luma : pixel.alpha;
  }
}

Bitmap halved(const Bitmap& bitmap) {
  Bitmap half({(bitmap.size.width + 1) / 2, (bitmap.size.height + 1) / 2});
  for (int y = 0; y < half.size.height; ++y) {
    const Rgba* const above = &bitmap.at(0, 2 * y);
    // Of 5 rows, the third halved row reads row 4 twice, as row 5 does not exist.
    const Rgba* const below = &bitmap.at(0, std::min(2 * y + 1, bitmap.size.height - 1));
    for (int x = 0; x < half.size.width; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, bitmap.size.width - 1);
      const auto mean = [&](std::uint8_t Rgba::*channel) {
        const int sum = above[left].*channel + above[right].*channel + below[left].*channel + below[right].*channel;
        // Adding 2 rounds to the nearest: 10, 10, 11 and 11 sum to 42 and give 11.
        return static_cast<std::uint8_t>((sum + 2) / 4);
      };
      half.at(x, y) = {mean(&Rgba::red), mean(&Rgba::green), mean(&Rgba::blue), mean(&Rgba::alpha)};
    }
  }
  return half;
}

PackedBitmap::PackedBitmap(const Bitmap& bitmap, const PixelRect& part) : size_{part.width, part.height} {
  const Bitmap piece = cut(bitmap, part);
  const auto plain = std::as_bytes(std::span(piece.pixels));
  // The most that zstd can need for this input, so the packing cannot run out of room; just the
  // bytes it really used are kept.
  const std::size_t most = ZSTD_compressBound(plain.size());
  const auto packed = std::make_unique_for_overwrite<char[]>(most);
  bytes_.assign(packed.get(), checked(ZSTD_compress(packed.get(), most, plain.data(), plain.size(), quickest_level)));
}

Bitmap PackedBitmap::unpacked() const {
  Bitmap bitmap(size_);
  checked(ZSTD_decompress(bitmap.pixels.data(), std::span(bitmap.pixels).size_bytes(), bytes_.data(), bytes_.size()));
  return bitmap;
}

}  // namespace engine
