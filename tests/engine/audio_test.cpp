/*
 * Checks voices, gains, priorities and folder loading in Audio, using a mixer that records calls
 * instead of making sound. Time passes only through advance, so lengths, fades and loading are
 * exact and need no waiting.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/data_on_its_way.h"
#include "engine/stage.h"

namespace engine {
namespace {

constexpr Sound word{asset_id("word")};
constexpr Sound tune{asset_id("tune")};
constexpr Folder speech{1};

// Keeps one gain for each channel that is sounding, so the size of gains is the number of voices.
// A gain set on a channel that was not started throws, because at finds no entry.
struct ListeningMixer : Mixer {
  void load(Sound sound) override { loaded.insert(sound.id); }
  void unload(Sound sound) override { loaded.erase(sound.id); }
  void start(int channel, Sound /*sound*/, bool /*loop*/, double gain) override { gains[channel] = gain; }
  void set_gain(int channel, double gain) override { gains.at(channel) = gain; }
  void stop(int channel) override { gains.erase(channel); }

  std::set<std::uint32_t> loaded;
  std::map<int, double> gains;
};

struct AudioTest : testing::Test {
  // Reads the lowest sounding channel, so it needs at least one voice and suits tests that play
  // just one.
  double heard() const { return mixer.gains.begin()->second; }

  Library library{{.sounds = {{"word", speech, "", 0.5}, {"tune", Folder{2}, "", 30}}}, ""};
  ListeningMixer mixer;
  // Declared after the library and the mixer, which it refers to, so it is built last and
  // destroyed first.
  Audio audio{library, mixer};
};

TEST_F(AudioTest, PlaysFromTheStartUntilItsLengthHasPassedEvenMuted) {
  audio.set_master_gain(0);
  const Voice voice = audio.play(word);
  const Voice music = audio.play(tune, {.loop = true});
  int frames = 0;
  // The word lasts 0.5 seconds, which is 30 frames; the limit of 100 ends the loop if it would not
  // stop.
  for (; audio.is_playing(word) && frames < 100; ++frames) audio.advance(1 / 60.0);
  EXPECT_EQ(frames, 30);
  EXPECT_FALSE(audio.is_playing(voice));
  audio.advance(31);
  // The looped tune has run 0.5 + 31 = 31.5 seconds, and its length of 30 leaves 1.5.
  EXPECT_NEAR(audio.position(music), 1.5, 1e-9);
}

TEST_F(AudioTest, GainsMultiplyAndSettingOneEndsItsFade) {
  audio.set_gain(tune, 0.5);
  audio.set_master_gain(0.5);
  const Voice voice = audio.play(tune, {.gain = 0.8});
  // 0.5 for the sound times 0.5 for the master times 0.8 for the voice is 0.2. Halfway through the
  // fade the voice is at 0.4, which gives 0.1.
  EXPECT_DOUBLE_EQ(heard(), 0.2);
  audio.set_gain(voice, 0, 2);
  audio.advance(1);
  EXPECT_DOUBLE_EQ(heard(), 0.1);
  audio.set_gain(voice, 1);
  // Would lower the gain again if the old fade were still running.
  audio.advance(1);
  EXPECT_DOUBLE_EQ(heard(), 0.25);
}

TEST_F(AudioTest, WhenVoicesRunOutTheOldestOfTheLowestGivesWay) {
  const Voice music = audio.play(tune, {.priority = 100});
  const Voice oldest = audio.play(word);
  // Adds one word fewer than there are channels. With the tune and the first word that is one
  // voice too many, so the oldest word gives way.
  for (int i = 2; i <= Mixer::channels; ++i) audio.play(word);
  EXPECT_TRUE(audio.is_playing(music));
  EXPECT_FALSE(audio.is_playing(oldest));
  EXPECT_EQ(audio.play(word, {.priority = 1}), Voice::none);
  audio.stop(word);
  EXPECT_EQ(mixer.gains.size(), 1);
}

TEST_F(AudioTest, AFolderLoadsOverFramesAndUnloadingSilencesIt) {
  audio.load(speech);
  EXPECT_FALSE(audio.is_loaded(speech));
  audio.advance(0);
  EXPECT_TRUE(audio.is_loaded(speech));
  EXPECT_EQ(mixer.loaded, std::set{word.id});
  audio.play(word);
  audio.unload(speech);
  EXPECT_FALSE(audio.is_loaded(speech) || audio.is_playing(word));
  EXPECT_TRUE(mixer.loaded.empty());
}

TEST(AudioOverTheNetwork, AFolderIsNotLoadedUntilItsFilesHaveCome) {
  DataOnItsWay network("", {"word.ogg"});
  const Library library({.sounds = {{"word", speech, "word.ogg", 0.5}, {"hum", speech, "hum.ogg", 1}}}, "", &network);
  ListeningMixer mixer;
  Audio audio(library, mixer);
  audio.load(speech);
  // The file of hum is there and gets loaded, but the folder counts as loaded only once word.ogg
  // has come as well.
  for (int frame = 0; frame < 3; ++frame) audio.advance(0);
  EXPECT_FALSE(audio.is_loaded(speech));
  EXPECT_EQ(mixer.loaded, std::set{asset_id("hum")});
  network.still_coming.clear();
  audio.advance(0);
  EXPECT_TRUE(audio.is_loaded(speech));
}

}  // namespace
}  // namespace engine
