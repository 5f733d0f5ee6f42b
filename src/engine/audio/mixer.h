#pragma once

#include "engine/assets/handles.h"

namespace engine {

/// Makes sounds audible on numbered channels. It is only ever told things: Audio keeps the time.
class Mixer {
 public:
  static constexpr int channels = 64;

  virtual ~Mixer() = default;

  virtual void load(Sound sound) = 0;
  virtual void unload(Sound sound) = 0;
  /// Replaces whatever the channel plays, loading the sound if need be.
  virtual void start(int channel, Sound sound, bool loop, double gain) = 0;
  virtual void set_gain(int channel, double gain) = 0;
  virtual void stop(int channel) = 0;
};

}  // namespace engine
