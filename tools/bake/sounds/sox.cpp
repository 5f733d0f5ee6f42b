#include "sounds/sox.h"

#include <algorithm>
#include <cstring>

#include "base/program.h"
#include "base/text.h"

namespace bake {
namespace {

using Words = std::vector<std::string>;

/// Sox clips at full scale, so effects start this far below it.
constexpr double headroom_decibels = 18;

Words raw(const fs::path& file, int channels) {
  return {"-t", "f32", "-r", std::to_string(Wave::sample_rate), "-c", std::to_string(channels), file};
}

void sox(std::initializer_list<Words> groups) {
  Words arguments{"sox", "-R", "-V1"};  // Repeatable noise, and errors only.
  for (const Words& group : groups) arguments.insert(arguments.end(), group.begin(), group.end());
  run_program(arguments);
}

Words as_input(const Wave& wave, const ScratchFolder& scratch) {
  write_file(scratch / "in", {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
  return raw(scratch / "in", wave.channels);
}

Wave process(const Words& input, int channels, const std::string& effects) {
  Words chain = split(effects);
  // A reverb stops with its input, so it is given silence to ring into.
  if (const auto reverb = std::ranges::find(chain, "reverb"); reverb != chain.end())
    chain.insert(reverb, {"pad", "0", "1.5"});
  // A synth without a length would never end.
  chain.insert(chain.end(), {"trim", "0", "600"});

  const ScratchFolder scratch;
  sox({input, raw(scratch / "out", channels), chain});
  const std::string bytes = read_file(scratch / "out");
  Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
  std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
  return wave;
}

}  // namespace

Wave synthesise(const std::string& recipe) {
  return process({"-r", std::to_string(Wave::sample_rate), "-n"}, 1, recipe);
}

Wave apply_effects(Wave wave, const std::string& effects) {
  wave.amplify(-headroom_decibels - wave.peak());
  const ScratchFolder scratch;
  return process(as_input(wave, scratch), wave.channels, effects);
}

Wave load_wave(const fs::path& file, int channels) { return process({file}, channels, ""); }

std::string encode_vorbis(const Wave& wave, int quality) {
  const ScratchFolder scratch;
  sox({as_input(wave, scratch), {"-C", std::to_string(quality), "--comment", "", scratch / "out.ogg"}});
  return read_file(scratch / "out.ogg");
}

}  // namespace bake
