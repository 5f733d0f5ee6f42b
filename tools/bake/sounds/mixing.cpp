/*
 * Makes a finished sound from its recipe and encodes it as Ogg Vorbis. On a cache miss bake_sound
 * calls mix_sound, which follows the recipe, or plays a tune as a loop, and then sets the loudness
 * under a ceiling for the peaks. follow renders a recipe's source, and for layers that render
 * calls follow again, so layers can nest.
 */
#include "sounds/mixing.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"
#include "sounds/score.h"
#include "sounds/sox.h"
#include "sounds/speech.h"

namespace bake {
namespace {

/// Raise this when the same recipe is to give another sound.
constexpr int mixing_version = 6;

// Decibels from full scale. The ceiling leaves room for what the encoder adds.
constexpr double voice_loudness = -16;
constexpr double effect_loudness = -18;
constexpr double music_loudness = -24;
constexpr double peak_ceiling = -2.5;
constexpr double silent_peak = -75;
// A voice whose one loud syllable holds it below the common loudness has that syllable turned down, by this at most.
constexpr double voice_limiting = 9;

constexpr int vorbis_quality = 1;

Wave follow(const Recipe& recipe);

Wave render(const Speech& speech) { return speak(speech); }
Wave render(const Synthesis& synthesis) { return synthesise(synthesis.sox); }
Wave render(const Score& score) { return perform(score, 1).wave; }

Wave render(const std::vector<Recipe>& layers) {
  Wave mixed;
  for (const Recipe& layer : layers) {
    Wave wave = within(fmt::format("layer {}", &layer - layers.data() + 1), [&] { return follow(layer); });
    // Each layer is brought to the same loudness before its gain counts, so gains set the balance
    // between layers. One measured at -30 with a gain of 3 is raised by 15 dB.
    wave.amplify(effect_loudness + layer.gain - wave.loudness());
    mixed.mix(wave, layer.at);
  }
  return mixed;
}

void trim_to_sound(Wave& wave) {
  if (wave.peak() < silent_peak) throw Error("it is silent");
  wave.trim_end();
}

Wave follow(const Recipe& recipe) {
  Wave wave = std::visit([](const auto& source) { return render(source); }, recipe.source);
  trim_to_sound(wave);
  if (!recipe.effects.empty()) {
    // Effects can silence a sound or change where it ends, so it is checked and trimmed again.
    wave = apply_effects(std::move(wave), recipe.effects);
    trim_to_sound(wave);
  }

  const double seconds = recipe.length.value_or(wave.seconds());
  // Without a length this holds for any loop. A loop asked to last over 0.05 s longer than its
  // sound is filled up with silence instead, like a sound that does not loop.
  if (recipe.loop && seconds <= wave.seconds() + 0.05) {
    wave.close_loop(seconds);
  } else {
    wave.samples.resize(wave.count(seconds));
    wave.soften_end();
  }
  // The tail is silence added after the end, even behind a closed loop.
  wave.samples.resize(wave.samples.size() + wave.count(recipe.tail));
  return wave;
}

Wave play_as_loop(const Score& tune) {
  auto [wave, seconds] = perform(tune, 2);
  trim_to_sound(wave);
  // The length comes from perform and not from the trimmed wave.
  wave.fold_tail(seconds);
  return wave;
}

// One spoken layer at any depth makes the whole sound count as a voice.
bool speaks(const Recipe& recipe) {
  const auto* layers = std::get_if<std::vector<Recipe>>(&recipe.source);
  return layers ? std::ranges::any_of(*layers, speaks) : std::holds_alternative<Speech>(recipe.source);
}

}  // namespace

Wave mix_sound(const SoundSource& sound) {
  return within(sound.where + ": " + sound.name, [&] {
    const Recipe& recipe = sound.recipe;
    Wave wave = sound.music ? play_as_loop(std::get<Score>(recipe.source)) : follow(recipe);
    const bool voice = !sound.music && speaks(recipe);
    const double wanted = (sound.music ? music_loudness : voice ? voice_loudness : effect_loudness) + recipe.gain;
    // Turning the peaks down lowers the loudness a little too, so it is done again on what comes out.
    for (double limited = 0; voice && limited < voice_limiting - 0.1;) {
      // What is still lacking once the peaks touch the ceiling. With a loudness of -24, a peak of
      // -6 and -16 wanted, 8 dB are needed and 3.5 are free, so it is short by 4.5.
      const double short_by = wanted - wave.loudness() - (peak_ceiling - wave.peak());
      if (short_by < 0.1) break;
      const double more = std::min(short_by, voice_limiting - limited);
      wave.amplify(peak_ceiling - wave.peak() + more);
      wave.limit(peak_ceiling);
      limited += more;
    }
    // The smaller gain wins, so a sound with high peaks stays quieter than wanted and does not
    // pass the ceiling.
    wave.amplify(std::min(wanted - wave.loudness(), peak_ceiling - wave.peak()));
    wave.add_overlap(recipe.overlap);
    return wave;
  });
}

BakedSound bake_sound(const Cache& cache, const SoundSource& sound) {
  // The key has the written text but none of the constants above, so changing a loudness or the
  // quality needs a new mixing_version, or old entries are served.
  const std::string entry = cache.find_or_make(fmt::format("sound {} {}", mixing_version, sound.text), [&] {
    const Wave wave = mix_sound(sound);
    return fmt::format("{}\n{}", wave.seconds() - sound.recipe.overlap, encode_vorbis(wave, vorbis_quality));
  });
  // The first line is the length without the overlap, and the rest is the Ogg data, which may have
  // line breaks of its own.
  const size_t line_end = entry.find('\n');
  return {entry.substr(line_end + 1), to_number(entry.substr(0, line_end))};
}

}  // namespace bake
