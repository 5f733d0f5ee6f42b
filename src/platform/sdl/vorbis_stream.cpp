/*
 * Decodes Ogg Vorbis from memory and mixes it into a stereo buffer. vorbisfile reads through SDL
 * callbacks from reader_, which reads from bytes_, so both must outlast file_'s use.
 */
#include "platform/sdl/vorbis_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <utility>

namespace platform {
namespace {

SDL_RWops* reader(void* source) { return static_cast<SDL_RWops*>(source); }

// No close function is given, so ov_clear() leaves the reader to reader_, its owner.
constexpr ov_callbacks through_sdl{
    .read_func = [](void* to, size_t size, size_t count,
                    void* from) { return SDL_RWread(reader(from), to, size, count); },
    .seek_func = [](void* in, ogg_int64_t by, int whence) { return SDL_RWseek(reader(in), by, whence) < 0 ? -1 : 0; },
    .tell_func = [](void* in) { return static_cast<long>(SDL_RWtell(reader(in))); }};

}  // namespace

VorbisStream::VorbisStream(std::string bytes, bool loop)
    : bytes_(std::move(bytes)),
      reader_(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()))),
      file_(std::make_unique<OggVorbis_File>()),
      loop_(loop) {}

// Also runs when open() fails; make_unique has zeroed the struct, which ov_clear() accepts.
VorbisStream::~VorbisStream() { ov_clear(file_.get()); }

std::unique_ptr<VorbisStream> VorbisStream::open(std::string bytes, bool loop) {
  std::unique_ptr<VorbisStream> stream(new VorbisStream(std::move(bytes), loop));
  const bool opened =
      stream->reader_ && ov_open_callbacks(stream->reader_.get(), stream->file_.get(), nullptr, 0, through_sdl) == 0;
  return opened ? std::move(stream) : nullptr;
}

bool VorbisStream::add_to(std::span<float> samples, float gain) {
  bool rewound = false;
  while (!samples.empty()) {
    float** tracks = nullptr;
    // Asks for frames, not floats: room for 1024 samples is 512 frames. Fewer may come, hence the
    // loop.
    const long count = ov_read_float(file_.get(), &tracks, static_cast<int>(samples.size() / 2), nullptr);
    // Zero is the end and a negative count an error; both rewind a looping sound.
    if (count <= 0) {
      // Nothing straight after rewinding is a file with no sound in it, which would spin here for ever.
      if (!loop_ || std::exchange(rewound, true) || ov_pcm_seek(file_.get(), 0) != 0) return false;
      continue;
    }
    rewound = false;
    const float* const left = tracks[0];
    // A mono file plays its one track on both sides.
    const float* const right = tracks[ov_info(file_.get(), -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i) {
      samples[2 * i] += left[i] * gain;
      samples[2 * i + 1] += right[i] * gain;
    }
    samples = samples.subspan(2 * count);
  }
  return true;
}

}  // namespace platform
