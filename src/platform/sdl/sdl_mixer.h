#pragma once

#include <SDL.h>

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/library.h"
#include "engine/audio/mixer.h"
#include "platform/sdl/limiter.h"
#include "platform/sdl/vorbis_stream.h"

namespace platform {

/// Plays through the sound device, or stays silent when there is none. Sounds stay compressed in memory, and are
/// decoded as they are heard.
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
  struct Channel {
    std::unique_ptr<VorbisStream> stream;
    float gain = 1;
    float heard_gain = gain;
    bool stopping = false;
  };

  /// These two run on the device's thread.
  void mix(std::span<float> samples);
  void add(Channel& channel, std::span<float> samples);
  std::string read_file(engine::Sound sound) const;
  void replace(int channel, Channel with);

  const engine::Library& library_;
  std::map<std::uint32_t, std::string> files_;
  std::array<Channel, channels> channels_;  ///< changed only while the device is locked
  std::vector<float> decoded_;
  Limiter limiter_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace platform
