/*
 * Checks sample by sample that Limiter brings a mix that is too loud down to its ceiling with its
 * shape kept, and passes a quiet one unchanged after a pause.
 */
#include "platform/sdl/limiter.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

std::vector<float> tone(float height) {
  std::vector<float> samples(44100);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = height * std::sin(static_cast<float>(i) * 0.05F);
  return samples;
}

TEST(Limiter, ALoudMixKeepsItsShapeAndAQuietOneIsLeftAloneAgain) {
  Limiter limiter;
  std::vector<float> loud = tone(8);
  limiter.apply(loud);
  const std::vector<float> fitting = tone(Limiter::ceiling);
  // The first 100 samples are not compared, which leaves the gain room to settle.
  for (std::size_t i = 100; i < loud.size(); ++i) ASSERT_NEAR(loud[i], fitting[i], 0.01) << i;

  std::vector<float> pause(44100);
  limiter.apply(pause);
  std::vector<float> quiet = tone(0.5);
  limiter.apply(quiet);
  EXPECT_EQ(quiet, tone(0.5));
}

}  // namespace
}  // namespace platform
