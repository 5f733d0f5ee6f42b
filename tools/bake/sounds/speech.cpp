#include "sounds/speech.h"

#include <regex>

#include "base/error.h"
#include "base/program.h"
#include "sounds/sox.h"

namespace bake {
namespace {

constexpr std::string_view moms_voice = R"(
(voice_cmu_us_slt_arctic_hts)
(lex.add.entry '("pemma" nil (((p eh) 1) ((m ax) 0))))
(lex.add.entry '("pemma's" nil (((p eh) 1) ((m ax z) 0))))
(lex.add.entry '("zindle" nil (((z ih n) 1) ((d ax l) 0))))
(lex.add.entry '("ay" nil (((ey) 1))))
)";

// A small child follows about two and a third words a second; both synthesisers talk faster than that.
// Mom's synthesiser takes one pace for a whole sentence, so the sentence with something to tap is the slower one.
constexpr double moms_pace = 0.71;
constexpr double moms_stressed_pace = 0.62;
constexpr double childs_stretch = 1.22;
// How much longer the child holds a stressed word.
constexpr double childs_stressed_stretch = 1.45;

// A b, d or p starts with a murmur and an s with a hiss, both far quieter than the vowel after them;
// cutting at the level of silence would leave the vowel alone. The synthesisers hiss about 63 dB down.
constexpr double onset_decibels = 54;

const std::regex& stressed_word() {
  static const std::regex stressed(R"(\*([^*]+)\*)");
  return stressed;
}

Wave say_as_mom(const ScratchFolder& scratch, const std::string& text) {
  static const std::regex sentence(R"([^.!?]+[.!?]*\s*)");
  Wave line;
  int number = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), sentence); it != std::sregex_iterator(); ++it) {
    const std::string said = it->str();
    const bool stressed = std::regex_search(said, stressed_word());
    const fs::path voice = scratch / fmt::format("voice{}.scm", number);
    const fs::path words = scratch / fmt::format("sentence{}.txt", number);
    const fs::path out = scratch / fmt::format("sentence{}.wav", number++);
    write_file(voice, fmt::format("{}(set! hts_engine_params (append hts_engine_params '((\"-r\" {}))))\n", moms_voice,
                                  stressed ? moms_stressed_pace : moms_pace));
    write_file(words, plain_words(said));
    run_program({"text2wave", "-eval", voice, "-o", out, words});
    const Wave wave = load_wave(out, 1);
    line.mix(wave, line.seconds());
  }
  if (number == 0) throw Error("there is nothing to say");
  return line;
}

Wave say_as_child(const ScratchFolder& scratch, const std::string& text) {
  std::string markup = std::regex_replace(text, std::regex("&"), "&amp;");
  markup = std::regex_replace(markup, std::regex("<"), "&lt;");
  markup = std::regex_replace(markup, stressed_word(),
                              fmt::format(R"(<prosody rate="{:.2f}">$1</prosody>)", 1 / childs_stressed_stretch));
  const fs::path out = scratch / "line.wav";
  write_file(scratch / "line.ssml", "<speak>" + markup + "</speak>");
  // The pitch is set in the synthesiser: shifting it afterwards makes the words hard to understand.
  run_program({"flite", "-voice", "slt", "--setf", "int_f0_target_mean=270", "--setf", "int_f0_target_stddev=35",
               "--setf", fmt::format("duration_stretch={}", childs_stretch), "-ssml", scratch / "line.ssml", "-o",
               out});
  return load_wave(out, 1);
}

}  // namespace

// A capital A is the article only where it opens a sentence and a noun follows.
std::string spell_letter_a(const std::string& text) {
  static const std::regex inside_sentence(R"(([\w,] )A\b)");
  static const std::regex without_noun(R"(\bA(?=[.,!?:*]|$| (is|as|for|and|like|[B-Z])\b))");
  return std::regex_replace(std::regex_replace(text, inside_sentence, "$1ay"), without_noun, "ay");
}

std::string plain_words(const std::string& text) { return std::regex_replace(text, stressed_word(), "$1"); }

Wave speak(const Speech& speech) {
  const ScratchFolder scratch;
  const std::string text = spell_letter_a(speech.text);
  if (plain_words(text).find('*') != std::string::npos) throw Error("a star in \"{}\" has no partner", speech.text);
  Wave wave;
  if (speech.voice == "mom") {
    wave = say_as_mom(scratch, text);
  } else if (speech.voice == "child") {
    wave = say_as_child(scratch, text);
  } else {
    throw Error("there is no voice \"{}\"", speech.voice);
  }
  wave.trim_start(onset_decibels);
  return wave;
}

}  // namespace bake
