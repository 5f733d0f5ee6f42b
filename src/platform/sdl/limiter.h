#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {

/// Turns the mix down while it is too loud for the device, as in a shower of coins, so that it never crackles.
class Limiter {
 public:
  static constexpr float ceiling = 0.95F;

  /// The samples are pairs of left and right.
  void apply(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
      level_ = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), level_ * release, ceiling});
      const float gain = ceiling / level_;
      samples[i] *= gain;
      samples[i + 1] *= gain;
    }
  }

 private:
  /// Per sample; wins back 6 dB in about a sixth of a second.
  static constexpr float release = 0.9999F;

  float level_ = ceiling;
};

}  // namespace platform
