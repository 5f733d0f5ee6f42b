#include "platform/sdl/images.h"

#include <SDL_image.h>

#include <algorithm>
#include <mutex>
#include <span>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform::sdl {
namespace {

using engine::Rgba;

std::span<Rgba> pixels_of(SDL_Surface& surface) {
  return {static_cast<Rgba*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

void start_codecs() {
  static std::once_flag started;
  std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP); });
}

/// Left to itself the allocator keeps the memory of every picture that is freed. The limits are high enough for
/// the buffers that a graphics driver makes and frees in every frame to stay with it. Pictures are decoded on
/// several threads at once, so the limits are set once. Under the address sanitizer the allocator is the
/// sanitizer's own, and the C library's, which these calls would start half-way on each thread, is left alone.
void give_back_free_memory() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  static std::once_flag limited;
  std::call_once(limited, [] {
    constexpr int mebibyte = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 2 * mebibyte);
    mallopt(M_TRIM_THRESHOLD, 64 * mebibyte);
    mallopt(M_ARENA_MAX, 1);
  });
  malloc_trim(0);
#endif
}

/// SDL keeps some memory for each thread that calls it, and frees it only for threads of its own making.
struct ThreadCleanup {
  ~ThreadCleanup() { SDL_TLSCleanup(); }
};

Rgba premultiplied(Rgba pixel) {
  if (pixel.alpha == 255) return pixel;
  const auto weighted = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.alpha + 127) / 255); };
  return {weighted(pixel.red), weighted(pixel.green), weighted(pixel.blue), pixel.alpha};
}

}  // namespace

engine::Bitmap decode_image(std::string_view file) {
  const ThreadCleanup at_the_end;
  give_back_free_memory();
  start_codecs();
  const std::string failure = "the game's data is damaged: a picture cannot be decoded";
  auto image = own(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), failure);
  if (image->format->format != SDL_PIXELFORMAT_RGBA32)
    image = own(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0), failure);

  engine::Bitmap bitmap({image->w, image->h});
  std::ranges::transform(pixels_of(*image), bitmap.pixels.begin(), premultiplied);
  return bitmap;
}

std::string encode_png(SDL_Surface& pixels) {
  start_codecs();
  if (pixels.format->format == SDL_PIXELFORMAT_RGBA32) {
    for (Rgba& pixel : pixels_of(pixels)) {
      const auto plain = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, channel * 255 / pixel.alpha));
      };
      if (pixel.alpha != 0) pixel = {plain(pixel.red), plain(pixel.green), plain(pixel.blue), pixel.alpha};
    }
  }

  // Even pixels that do not compress at all fit in twice their size.
  std::string bytes(2 * static_cast<std::size_t>(pixels.pitch) * pixels.h + 1024, '\0');
  const Owned<SDL_RWops> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!stream || IMG_SavePNG_RW(&pixels, stream.get(), 0) != 0) return {};
  return bytes.substr(0, static_cast<std::size_t>(SDL_RWtell(stream.get())));
}

}  // namespace platform::sdl
