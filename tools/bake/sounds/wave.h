#pragma once

#include <cstddef>
#include <vector>

namespace bake {

/// Sound as samples from -1 to 1, the channels interleaved. Levels are in decibels from full scale.
struct Wave {
  static constexpr int sample_rate = 44100;

  int channels = 1;
  std::vector<float> samples;

  /// How many samples that long a stretch has.
  size_t count(double seconds) const;
  double seconds() const;
  double peak() const;
  /// The level of its louder stretches, without the bass that small speakers lose.
  double loudness() const;

  void amplify(double decibels);
  /// Turns down, smoothly and just ahead of time, whatever would rise above the ceiling.
  void limit(double ceiling_decibels);
  void mix(const Wave& other, double at_seconds);
  /// Cuts the silence before the sound: what lies that far below the peak.
  void trim_start(double decibels_below_peak);
  void trim_end();
  /// Fades over the last moment, so that a cut does not click.
  void soften_end();
  /// Cuts to `seconds` and lets what rings on after that sound over the start.
  void fold_tail(double seconds);
  /// Cuts to at most `seconds` and blends what followed into the start.
  void close_loop(double seconds);
  /// Lets a loop run on for `seconds` while it fades out, and fades its start in to match.
  void add_overlap(double seconds);
};

}  // namespace bake
