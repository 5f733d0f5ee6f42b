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

// A b, d or p starts with a murmur and an s with a hiss, both far quieter than the vowel after them;
// cutting at the level of silence would leave the vowel alone. The synthesisers hiss about 63 dB down.
constexpr double onset_decibels = 54;

}  // namespace

// A capital A is the article only where it opens a sentence and a noun follows.
std::string spell_letter_a(const std::string& text) {
  static const std::regex inside_sentence(R"(([\w,] )A\b)");
  static const std::regex without_noun(R"(\bA(?=[.,!?:]|$| (is|as|for|and|like|[B-Z])\b))");
  return std::regex_replace(std::regex_replace(text, inside_sentence, "$1ay"), without_noun, "ay");
}

Wave speak(const Speech& speech) {
  const ScratchFolder scratch;
  const fs::path out = scratch / "line.wav";
  const std::string text = spell_letter_a(speech.text);
  if (speech.voice == "mom") {
    write_file(scratch / "voice.scm", moms_voice);
    write_file(scratch / "line.txt", text);
    run_program({"text2wave", "-eval", scratch / "voice.scm", "-o", out, scratch / "line.txt"});
  } else if (speech.voice == "child") {
    // The pitch is set in the synthesiser: shifting it afterwards makes the words hard to understand.
    run_program({"flite", "-voice", "slt", "--setf", "int_f0_target_mean=270", "--setf", "int_f0_target_stddev=35",
                 "-t", text, "-o", out});
  } else {
    throw Error("there is no voice \"{}\"", speech.voice);
  }
  Wave wave = load_wave(out, 1);
  wave.trim_start(onset_decibels);
  return wave;
}

}  // namespace bake
