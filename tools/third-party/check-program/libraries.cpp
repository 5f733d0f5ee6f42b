// Uses every library once, as the game does, and says which failed:
//   libraries PICTURE.webp SOUND.ogg SCRATCH-FOLDER
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The picture that webp-fixture.c writes: 3 x 2 pixels, RGBA.
constexpr std::array<uint8_t, 24> expected{255, 0,  0,  255, 0,   255, 0,  128, 0, 0, 255, 255,
                                           10,  20, 30, 255, 200, 100, 50, 255, 0, 0, 0,   0};

// check adds to one of these on every call, and main turns failures into the exit status.
int passes = 0, failures = 0;

// A failed check is only printed and counted, so later checks still run. Both counters are int
// lvalues, which lets one increment pick its target.
void check(bool ok, const std::string& what) {
  fmt::print("{} {}\n", ok ? "ok  " : "FAIL", what);
  ++(ok ? passes : failures);
}

// Takes ownership of the surface and frees it, so callers can pass IMG_Load's result straight in.
// Null, from a failed load, counts as a mismatch.
bool same_picture(SDL_Surface* loaded) {
  if (!loaded) return false;
  // This format puts bytes in R, G, B, A order on a little-endian machine, matching expected
  // whatever format the loader chose.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  bool same = rgba && rgba->w == 3 && rgba->h == 2;
  for (int y = 0; same && y < 2; ++y) {
    // Step by pitch, since rows may be padded beyond their 12 bytes of pixels.
    auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    same = std::equal(row, row + 12, expected.begin() + y * 12);
  }
  SDL_FreeSurface(rgba);
  return same;
}

void pictures(const char* webp, const std::string& scratch) {
  check(IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP) == (IMG_INIT_PNG | IMG_INIT_WEBP), "SDL_image has PNG and WebP");
  check(same_picture(IMG_Load(webp)), "IMG_Load of a lossless WebP gives its pixels");

  // The surface borrows this array instead of copying it, so the array must outlive the surface.
  // Its pitch of 12 is 3 pixels of 4 bytes.
  std::array<uint8_t, 24> pixels = expected;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 3, 2, 32, 12, SDL_PIXELFORMAT_ABGR8888);
  std::string png = scratch + "/picture.png";
  check(surface && IMG_SavePNG(surface, png.c_str()) == 0, "IMG_SavePNG writes a PNG");
  SDL_FreeSurface(surface);
  check(same_picture(IMG_Load(png.c_str())), "IMG_Load of that PNG gives its pixels");
}

void compression() {
  std::vector<char> data;
  // Both % and >> bind tighter than ^. At i = 512, 125 ^ 1 stores 124.
  for (uint32_t i = 0; i < 1 << 20; ++i) data.push_back(static_cast<char>(i * 7919 % 251 ^ i >> 9));
  std::vector<char> packed(ZSTD_compressBound(data.size()));
  ZSTD_CCtx* context = ZSTD_createCCtx();
  ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, 19);
  // A libzstd built without multithreading returns an error here.
  size_t workers = ZSTD_CCtx_setParameter(context, ZSTD_c_nbWorkers, 2);
  check(!ZSTD_isError(workers), "zstd compresses on worker threads");
  size_t size = ZSTD_compress2(context, packed.data(), packed.size(), data.data(), data.size());
  ZSTD_freeCCtx(context);
  check(!ZSTD_isError(size) && size < data.size(), fmt::format("zstd packs 1 MiB into {} bytes", size));
  std::vector<char> unpacked(data.size());
  size_t back = ZSTD_decompress(unpacked.data(), unpacked.size(), packed.data(), size);
  check(back == data.size() && unpacked == data, "zstd unpacks it to the same bytes");
}

void sound(const char* ogg) {
  OggVorbis_File file;
  if (ov_fopen(ogg, &file) != 0) return check(false, "ov_fopen opens the Ogg Vorbis file");
  vorbis_info* info = ov_info(&file, -1);
  long frames = 0, loudest = 0;
  std::array<char, 4096> buffer;
  for (int section = 0;;) {
    // Asks for little-endian, 16-bit, signed samples. Zero means the end and a negative value an
    // error; both stop the loop, so lost audio shows as a wrong frame count.
    long bytes = ov_read(&file, buffer.data(), buffer.size(), 0, 2, 1, &section);
    if (bytes <= 0) break;
    // A full 4096-byte stereo read is 1024 frames.
    frames += bytes / 2 / info->channels;
    for (long i = 0; i + 1 < bytes; i += 2) {
      // The low byte goes through uint8_t so its sign can't spill into the high byte: 0x40, 0x1F
      // gives 8000.
      long sample = static_cast<int16_t>(static_cast<uint8_t>(buffer[i]) | buffer[i + 1] << 8);
      loudest = std::max(loudest, std::abs(sample));
    }
  }
  check(info->rate == 22050 && frames == 11025, fmt::format("Ogg Vorbis gives {} frames at {} Hz", frames, info->rate));
  check(loudest > 8000, "and they are a tone, not silence");
  // info belongs to file, so clear it only after the rate is read.
  ov_clear(&file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: libraries PICTURE.webp SOUND.ogg SCRATCH-FOLDER\n");
    return 2;
  }
  // The dummy drivers need no display or sound card, and must be chosen before SDL_Init.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  check(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER) == 0,
        fmt::format("SDL {}.{}.{} starts", SDL_MAJOR_VERSION, SDL_MINOR_VERSION, SDL_PATCHLEVEL));
  SDL_Window* window = SDL_CreateWindow("check", 0, 0, 64, 48, 0);
  check(window != nullptr, "SDL opens a window");
  SDL_DestroyWindow(window);
  pictures(argv[1], argv[3]);
  compression();
  sound(argv[2]);
  IMG_Quit();
  SDL_Quit();
  fmt::print("{} passed, {} failed\n", passes, failures);
  // Exit status 1 means a failed check; 2 is kept for wrong usage.
  return failures ? 1 : 0;
}
