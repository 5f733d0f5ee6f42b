#include <string>
#include <vector>

#include "base/error.h"
#include "sounds/mixing.h"
#include "sounds/speech.h"
#include "workshop.h"

namespace bake {
namespace {

class Sounds : public Workshop {
 protected:
  Wave mix(const std::string& text, const std::string& file = "sounds.toml") {
    write(file, file == "sounds.toml" ? "[sd_test]\n" + text : text);
    return mix_sound(read_sounds(assets / file, file).at(0));
  }
};

TEST_F(Sounds, ComeOutEvenlyLoudWithVoicesOnTop) {
  const double effect = mix("sox = 'synth 0.5 sine 440'").loudness();
  EXPECT_NEAR(mix("sox = 'synth 0.5 square 700 vol 0.01'").loudness(), effect, 0.1);
  EXPECT_NEAR(mix("sox = 'synth 0.5 sine 440'\ngain = -6").loudness(), effect - 6, 0.1);
  EXPECT_LT(mix("sox = 'synth 0.5 sine 440'\ngain = 40").peak(), -1);

  const double music = mix("X:1\nL:1/4\nK:C\nCEGE|\n", "mu_test.abc").loudness();
  for (const std::string voice : {"mom", "child"})
    EXPECT_GT(mix("say = 'Hello, Pemma!'\nvoice = '" + voice + "'").loudness(), music + 5) << voice;
}

TEST_F(Sounds, AVoiceWithOneLoudBurstIsAsLoudAsTheOthers) {
  const std::string hello = "{ voice = 'mom', say = 'Hello, Pemma!', at = 0.3 }";
  const auto words = [](const Wave& wave) { return Wave{1, {wave.samples.begin() + 13000, wave.samples.end()}}; };
  const double plain = words(mix("layers = [" + hello + "]")).loudness();
  const Wave burst = mix("layers = [{ sox = 'synth 0.01 sine 300', gain = 6 }, " + hello + "]");
  EXPECT_NEAR(words(burst).loudness(), plain, 1);
  EXPECT_LT(burst.peak(), -2);
}

TEST(Wave, LimitingTurnsDownOnlyWhatRisesAboveTheCeilingAndComesBackSmoothly) {
  Wave wave{1, std::vector<float>(44100, 0.1F)};
  for (size_t i = 20000; i < 20100; ++i) wave.samples[i] = i % 2 ? 0.9F : -0.9F;
  wave.limit(-6);
  EXPECT_LT(wave.peak(), -6 + 0.01);
  EXPECT_FLOAT_EQ(wave.samples[19000], 0.1F);
  EXPECT_LT(wave.samples[20200], 0.06F);
  for (size_t i = 20200; i < 44100; ++i) ASSERT_GE(wave.samples[i], wave.samples[i - 1]) << i;
  EXPECT_NEAR(wave.samples[44099], 0.1F, 0.001);
}

TEST_F(Sounds, LastAsLongAsTheirRecipesSay) {
  const std::pair<const char*, double> cases[] = {
      {"sox = 'synth 0.3 pad 0 2'", 0.3},
      {"sox = 'synth 0.3'\ntail = 0.8", 1.1},
      {"sox = 'synth 2'\nlength = 0.5", 0.5},
      {"sox = 'synth 2'\nlength = 0.5\nloop = true", 0.5},
      {"sox = 'synth 2'\nlength = 0.5\nloop = true\noverlap = 0.1", 0.6},
      {"layers = [{ sox = 'synth 0.1' }, { sox = 'synth 0.2', at = 1 }]", 1.2},
  };
  for (const auto& [recipe, seconds] : cases) EXPECT_NEAR(mix(recipe).seconds(), seconds, 0.002) << recipe;
}

TEST_F(Sounds, ATuneLoopsOnTheBeatAndRingsOverItsStart) {
  const Wave tune = mix("X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\nz2CE|\nQ:1/4=60\nG4|\n", "mu_test.abc");
  EXPECT_NEAR(tune.seconds(), 6, 0.005);
  const Wave opening_rest{2, {tune.samples.begin(), tune.samples.begin() + 2000}};
  EXPECT_GT(opening_rest.peak(), tune.peak() - 15);
}

TEST(Speech, TellsTheLetterAFromTheArticle) {
  EXPECT_EQ(spell_letter_a("A is for apple. A cat! Find the A now. A!"),
            "ay is for apple. A cat! Find the ay now. ay!");
  EXPECT_EQ(spell_letter_a("Find the *A*. *A* is red."), "Find the *ay*. *ay* is red.");
}

// A small child follows about two and a third words a second, and a stressed word is given more time.
TEST(Speech, SpeaksAtAChildsPaceAndGivesStressedWordsRoom) {
  const std::vector<std::string> lines = {
      "Hello! Welcome to my world. It is called Zindle!", "She wants something to play with. Tap on the toy box!",
      "One bright and sunny day, a kind stork brought a baby girl home to her family."};
  for (const std::string voice : {"mom", "child"}) {
    const auto seconds = [&](const std::string& text) {
      Wave wave = speak({voice, text});
      wave.trim_end();
      return wave.seconds();
    };
    double spoken = 0;
    for (const std::string& line : lines) spoken += seconds(line);
    EXPECT_NEAR(36 / spoken, 2.3, 0.3) << voice;
    EXPECT_GT(seconds("Tap on the *toy box*!"), seconds("Tap on the toy box!") + 0.15) << voice;
  }
  EXPECT_EQ(plain_words("Tap the *blue* one!"), "Tap the blue one!");
  EXPECT_THROW(speak({"mom", "Tap the *blue one!"}), Error);
}

}  // namespace
}  // namespace bake
