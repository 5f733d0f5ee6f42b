#include "data/webp.h"

#include <webp/encode.h>

#include <algorithm>

#include "base/error.h"

namespace bake {
namespace {

/// Raise this when the same pixels are to give another file.
constexpr int webp_version = 2;
/// From 0 to 9; more takes much longer and gains little.
constexpr int encoder_effort = 3;
/// 100 is lossless. This leaves smooth areas exact and lets busy ones stray by about 4 in 255, at half the size.
constexpr int exactness = 40;
/// The encoder throws away the colour of a wholly clear pixel, so a bled one keeps the least alpha there is.
constexpr uint32_t bled_alpha = 1;

uint32_t straightened(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 0xff) return pixel;
  uint32_t result = alpha << 24;
  for (const int shift : {0, 8, 16})
    result |= std::min(0xffU, ((pixel >> shift & 0xff) * 0xff + alpha / 2) / alpha) << shift;
  return result;
}

void bleed(Bitmap& page) {
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) {
      if (page.at(x, y) >> 24 != 0) continue;
      uint32_t strongest = 0;
      for (int row = std::max(0, y - 1); row <= std::min(page.height - 1, y + 1); ++row)
        for (int column = std::max(0, x - 1); column <= std::min(page.width - 1, x + 1); ++column)
          strongest = std::max(strongest, page.at(column, row));
      if (strongest >> 24 > bled_alpha) page.at(x, y) = bled_alpha << 24 | (strongest & 0xffffff);
    }
}

std::string encode(Bitmap page) {
  std::ranges::transform(page.pixels, page.pixels.begin(), straightened);
  bleed(page);

  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, encoder_effort) || !WebPPictureInit(&picture))
    throw Error("the WebP library is of another version");
  config.near_lossless = exactness;
  std::string bytes;
  picture.use_argb = 1;
  picture.width = picture.argb_stride = page.width;
  picture.height = page.height;
  picture.argb = page.pixels.data();
  picture.custom_ptr = &bytes;
  picture.writer = [](const uint8_t* data, size_t size, const WebPPicture* from) {
    static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return 1;
  };
  if (!WebPEncode(&config, &picture)) throw Error("cannot encode a page of {} x {}", page.width, page.height);
  return bytes;
}

}  // namespace

std::string encode_webp(const Cache& cache, const Bitmap& page) {
  const std::string_view pixels(reinterpret_cast<const char*>(page.pixels.data()), page.pixels.size() * 4);
  return cache.find_or_make(fmt::format("webp {} {} {}", webp_version, page.width, digest(pixels)),
                            [&] { return encode(page); });
}

}  // namespace bake
