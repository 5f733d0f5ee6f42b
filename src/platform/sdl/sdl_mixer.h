#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <optional>

#include "engine/assets/library.h"
#include "engine/audio/mixer.h"

namespace platform {

/// Plays through the sound device, or stays silent when there is none. Clips are decoded whole; a tune is
/// streamed, unless it was loaded ahead or another already is.
class SdlMixer : public engine::Mixer {
 public:
  explicit SdlMixer(const engine::Library& library);
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;
  ~SdlMixer() override;

  void load(engine::Sound sound) override;
  void unload(engine::Sound sound) override;
  void start(int channel, engine::Sound sound, bool loop, double gain) override;
  void set_gain(int channel, double gain) override;
  void stop(int channel) override;

  void set_paused(bool paused) const;

 private:
  struct Free {
    void operator()(Mix_Chunk* clip) const { Mix_FreeChunk(clip); }
    void operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }
  };

  bool is_tune(engine::Sound sound) const;
  /// Null when the file cannot be decoded.
  Mix_Chunk* clip(engine::Sound sound);

  const engine::Library& library_;
  bool open_ = false;
  std::map<std::uint32_t, std::unique_ptr<Mix_Chunk, Free>> clips_;
  std::unique_ptr<Mix_Music, Free> stream_;
  std::optional<int> stream_channel_;
};

}  // namespace platform
