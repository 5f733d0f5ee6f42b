#include "platform/frame_gate.h"

#include <gmock/gmock.h>

#include <vector>

namespace platform {
namespace {

using namespace testing;

/// The steps of the game frames over one second of a display refreshing at this rate.
std::vector<double> steps_over_a_second(FrameGate& gate, double hertz, double from_ms = 0) {
  std::vector<double> steps;
  for (int frame = 0; frame < static_cast<int>(hertz); ++frame)
    if (const auto step = gate.at(from_ms + frame * 1000 / hertz)) steps.push_back(*step);
  return steps;
}

double sum(const std::vector<double>& steps) {
  double total = 0;
  for (const double step : steps) total += step;
  return total;
}

TEST(FrameGate, KeepsTheGameAtSixtyFramesOfGameTimeASecondOnAnyDisplay) {
  struct Case {
    double hertz;
    std::size_t frames;
  };
  for (const Case& display : {Case{60, 60}, Case{120, 60}, Case{144, 60}, Case{59, 59}, Case{30, 30}}) {
    FrameGate gate;
    const std::vector<double> steps = steps_over_a_second(gate, display.hertz);
    EXPECT_THAT(steps, SizeIs(display.frames)) << display.hertz << " Hz";
    // The time of the last display frame, counted in game frames, and the first frame's step.
    EXPECT_NEAR(sum(steps), 1 + (display.hertz - 1) / display.hertz * 60, 1) << display.hertz << " Hz";
    if (display.hertz >= 60) {
      EXPECT_THAT(steps, Each(1.0)) << display.hertz << " Hz";
    }
  }
}

TEST(FrameGate, ALateFrameCatchesUpAndARestartForgetsTheTimeAway) {
  FrameGate gate;
  ASSERT_EQ(gate.at(0), 1);
  EXPECT_EQ(gate.at(8), std::nullopt);
  EXPECT_NEAR(gate.at(50).value(), 3, 1e-9);
  EXPECT_EQ(gate.at(60), std::nullopt);

  gate.restart();
  EXPECT_EQ(gate.at(60'000), 1);
  EXPECT_EQ(gate.at(60'000 + 1000.0 / 60), 1);
}

}  // namespace
}  // namespace platform
