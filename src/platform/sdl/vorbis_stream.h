#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/sdl/sdl.h"

struct OggVorbis_File;

namespace platform {

/// One playing of an Ogg Vorbis file.
class VorbisStream {
 public:
  /// What the baker makes every sound.
  static constexpr int sample_rate = 44100;

  /// Null when the bytes are not such a file.
  static std::unique_ptr<VorbisStream> open(std::string bytes, bool loop);
  ~VorbisStream();

  /// Adds what comes next to samples that go left, right, left, right. False once it has ended.
  bool add_to(std::span<float> samples, float gain);

 private:
  VorbisStream(std::string bytes, bool loop);

  std::string bytes_;
  sdl::Owned<SDL_RWops> reader_;
  std::unique_ptr<OggVorbis_File> file_;
  bool loop_;
};

}  // namespace platform
