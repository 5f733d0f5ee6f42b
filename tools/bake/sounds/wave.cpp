/*
 * Measures and edits sound in memory: levels, limiting, mixing, trimming and the blending of
 * loops. The channels lie interleaved in one vector, so lengths and cuts must be whole frames, or
 * the channels would change places; count() and the trims see to that by rounding to frames first.
 * Levels are worked out from squared samples and turned back into factors to scale or compare
 * samples. The edits change the wave in place.
 */
#include "sounds/wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

/// How far below the peak a sample counts as silence.
constexpr double silence_decibels = 48;

// The least power keeps the logarithm finite: silence reads as -200 dB.
double to_decibels(double power) { return 10 * std::log10(std::max(power, 1e-20)); }
// Divides by 20 where to_decibels multiplies by 10, because this gives a factor for samples and
// not for power: -20 dB is 0.1.
float to_factor(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

// The floor is worked out once, when the test is made, and the test keeps no reference to the
// wave.
auto audible_in(const Wave& wave, double decibels_below_peak = silence_decibels) {
  return [floor = to_factor(wave.peak() - decibels_below_peak)](float sample) { return std::abs(sample) > floor; };
}

}  // namespace

// Rounds to frames before multiplying by the channels: 0.002 seconds is 88.2, so 88 frames or 176
// stereo samples.
size_t Wave::count(double seconds) const { return static_cast<size_t>(std::lround(seconds * sample_rate) * channels); }

double Wave::seconds() const { return static_cast<double>(samples.size()) / channels / sample_rate; }

double Wave::peak() const {
  double most = 0;
  for (const double sample : samples) most = std::max(most, sample * sample);
  return to_decibels(most);
}

// Sums power in steps of 25 ms, joins six steps to a window of 150 ms, drops the windows more than
// 10 dB below the loudest and averages the rest. Pauses therefore do not pull the level down.
double Wave::loudness() const {
  constexpr double bass_hertz = 120;
  constexpr double step_seconds = 0.025;
  constexpr size_t steps_heard_as_one = 6;
  constexpr double quiet_share = 0.1;

  const size_t step = count(step_seconds);
  // The extra step takes the incomplete end, and keeps the list from being empty for an empty
  // wave.
  std::vector<double> powers(samples.size() / step + 1);
  std::vector<double> bass(static_cast<size_t>(channels));
  for (size_t i = 0; i < samples.size(); ++i) {
    double& low = bass[i % bass.size()];
    // A one-pole low-pass filter for each channel; what it follows is the bass, subtracted on the
    // next line.
    low += (samples[i] - low) * 2 * std::numbers::pi * bass_hertz / sample_rate;
    powers[i / step] += std::pow(samples[i] - low, 2) / static_cast<double>(step * steps_heard_as_one);
  }
  // Each window adds only steps after its own, which still hold their single powers, so this can
  // be done in place.
  for (size_t i = 0; i < powers.size(); ++i)
    for (size_t later = i + 1; later < std::min(powers.size(), i + steps_heard_as_one); ++later)
      powers[i] += powers[later];

  const double quiet = std::ranges::max(powers) * quiet_share;
  // The loudest window is never below a tenth of itself, so at least one remains to average.
  std::erase_if(powers, [quiet](double power) { return power < quiet; });
  double mean = 0;
  for (const double power : powers) mean += power / static_cast<double>(powers.size());
  return to_decibels(mean);
}

void Wave::amplify(double decibels) {
  const float factor = to_factor(decibels);
  for (float& sample : samples) sample *= factor;
}

void Wave::limit(double ceiling_decibels) {
  constexpr double ahead_seconds = 0.002;
  constexpr double release_seconds = 0.06;
  const size_t frames = samples.size() / channels;
  const size_t ahead = count(ahead_seconds) / channels;
  const float ceiling = to_factor(ceiling_decibels);

  // One gain for the whole frame, set by its loudest channel, keeps the balance between channels.
  // With a ceiling of 0.5, a sample of 0.8 allows 0.625.
  std::vector<float> allowed(frames, 1);
  for (size_t frame = 0; frame < frames; ++frame)
    for (size_t i = frame * channels; i < (frame + 1) * channels; ++i)
      if (std::abs(samples[i]) > ceiling) allowed[frame] = std::min(allowed[frame], ceiling / std::abs(samples[i]));

  // The least gain allowed near each frame, then its average over as near: no frame gets more than it allows.
  auto around = [&](size_t frame) {
    // Subtracting the smaller of the two keeps the unsigned start from wrapping below 0: with 88
    // ahead, frame 10 looks at 0 up to 99.
    return std::pair{frame - std::min(frame, ahead), std::min(frames, frame + ahead + 1)};
  };
  std::vector<float> least(frames);
  for (size_t frame = 0; frame < frames; ++frame) {
    const auto [from, to] = around(frame);
    least[frame] =
        *std::min_element(allowed.begin() + static_cast<ptrdiff_t>(from), allowed.begin() + static_cast<ptrdiff_t>(to));
  }
  const float recovery = static_cast<float>(1 - std::exp(-1 / (release_seconds * sample_rate)));
  float gain = 1;
  for (size_t frame = 0; frame < frames; ++frame) {
    const auto [from, to] = around(frame);
    double sum = 0;
    for (size_t near = from; near < to; ++near) sum += least[near];
    // The gain follows the average down at once, but climbs back only by a small share of what is
    // missing in each frame, so that it does not pump.
    gain = std::min(static_cast<float>(sum / static_cast<double>(to - from)), gain + (1 - gain) * recovery);
    for (size_t i = frame * channels; i < (frame + 1) * channels; ++i) samples[i] *= gain;
  }
}

// Adds sample to sample and grows the wave where needed, so both must have the same channels.
// Mixing at seconds() appends.
void Wave::mix(const Wave& other, double at_seconds) {
  const size_t start = count(at_seconds);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Wave::trim_start(double decibels_below_peak) {
  // If nothing is audible this is the whole length, and the wave ends up empty.
  const ptrdiff_t silent = std::ranges::find_if(samples, audible_in(*this, decibels_below_peak)) - samples.begin();
  // Rounds down to whole frames: a first audible sample at 7 in stereo cuts 6.
  samples.erase(samples.begin(), samples.begin() + silent / channels * channels);
}

void Wave::trim_end() {
  const ptrdiff_t silent = std::find_if(samples.rbegin(), samples.rend(), audible_in(*this)) - samples.rbegin();
  samples.erase(samples.end() - silent / channels * channels, samples.end());
}

void Wave::soften_end() {
  // At most a quarter of the wave, so that a very short sound is not all fade.
  const size_t fade = std::min(count(0.012), samples.size() / 4);
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Wave::fold_tail(double seconds) {
  const size_t length = count(seconds);
  // A tail longer than the loop wraps round more than once: with a length of 100, sample 250 lands
  // on 50. A wave shorter than the length is filled up with silence.
  for (size_t i = length; length > 0 && i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Wave::close_loop(double seconds) {
  const size_t blend = count(std::min(0.08, this->seconds() / 4));
  // Leaves room for the blend after the cut: 10 seconds asked to loop at 9.98 come out as 9.92.
  const size_t length = std::min(count(seconds), samples.size() - blend);
  for (size_t i = 0; i < std::min(blend, length); ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(blend);
    // The first sample is wholly the one that followed the cut, so the end runs on into the start.
    // The squares of the two factors add up to 1, which keeps the power even where the two sounds
    // differ.
    samples[i] = samples[i] * std::sqrt(share) + samples[length + i] * std::sqrt(1 - share);
  }
  samples.resize(length);
}

void Wave::add_overlap(double seconds) {
  const size_t blend = count(seconds);
  const size_t length = samples.size();
  samples.resize(length + blend);
  for (size_t i = 0; i < std::min(blend, length); ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(blend);
    // The tail must be copied before the next line fades the start, or it would be faded twice.
    samples[length + i] = samples[i] * std::sqrt(1 - share);
    samples[i] *= std::sqrt(share);
  }
}

}  // namespace bake
