/*
 * Decodes one of the game's own sounds and judges the result by its loudest sample. add_to mixes
 * into a buffer and returns whether the sound goes on.
 */
#include "platform/sdl/vorbis_stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/sdl/folders.h"

namespace platform {
namespace {

std::string click_file() {
  std::ostringstream bytes;
  bytes << std::ifstream(data_folder() + "/sounds/sd_click.ogg", std::ios::binary).rdbuf();
  return bytes.str();
}

TEST(VorbisStream, ASoundEndsUnlessItLoopsAndIsAddedAtItsGain) {
  constexpr std::size_t one_second = 2 * VorbisStream::sample_rate;
  const auto loudest = [](std::span<const float> samples) { return std::ranges::max(samples); };

  std::vector<float> once(one_second);
  EXPECT_FALSE(VorbisStream::open(click_file(), false)->add_to(once, 1));
  EXPECT_GT(loudest(once), 0.05);
  // The buffer began as zeros and the click is over by halfway, so the rest must be exactly
  // silent.
  EXPECT_EQ(loudest(std::span(once).last(one_second / 2)), 0);

  // Starts at 1 to show that samples are added, not overwritten: a click peaking at 0.4 would give
  // 1 + 0.4 / 2 = 1.2.
  std::vector<float> looped(one_second, 1);
  EXPECT_TRUE(VorbisStream::open(click_file(), true)->add_to(looped, 0.5));
  EXPECT_NEAR(loudest(std::span(looped).last(one_second / 2)), 1 + loudest(once) / 2, 1e-4);
}

TEST(VorbisStream, AMissingOrDamagedFileIsRefused) {
  EXPECT_FALSE(VorbisStream::open("", true));
  EXPECT_FALSE(VorbisStream::open(click_file().substr(0, 100), true));
}

}  // namespace
}  // namespace platform
