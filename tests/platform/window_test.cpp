#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "platform/frame_pacer.h"
#include "platform/sdl/sdl_window.h"

namespace platform {
namespace {

struct WindowTest : testing::Test {
  static void SetUpTestSuite() {
    if (!sdl::hidden_window_offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }

  static void click(bool down, int x, int y) {
    SDL_Event event{.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                               .button = SDL_BUTTON_LEFT,
                               .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                               .x = x,
                               .y = y}};
    SDL_PushEvent(&event);
  }

  WindowTest() { window.open(); }

  static constexpr engine::Point room{1152, 648};
  SdlWindow window{"test", ""};
};

TEST_F(WindowTest, AClickWithinOneFrameIsAPressAndThenAReleaseThroughTheLetterbox) {
  const engine::Box shown = letterbox(room, window.size());
  ASSERT_GT(shown.top, 0);
  click(true, 0, static_cast<int>(shown.top));
  click(false, static_cast<int>(shown.right), static_cast<int>(shown.bottom));

  const engine::Input press = window.read_input(room);
  EXPECT_TRUE(press.pressed && press.held && !press.released);
  EXPECT_LT(distance(press.screen_pointer, engine::Point{}), 1e-6);
  const engine::Input release = window.read_input(room);
  EXPECT_TRUE(release.released && !release.held && !release.pressed);
  EXPECT_LT(distance(window.read_input(room).screen_pointer, room), 1e-6) << "the pointer stays where it was";
}

// A clock that moves only when the pacer sleeps or the test says that time has passed, so that a busy machine
// cannot make the test fail.
struct FakeTime {
  using TimePoint = std::chrono::steady_clock::time_point;
  TimePoint* clock;
  [[nodiscard]] TimePoint now() const { return *clock; }
  void sleep_until(TimePoint due) const { *clock = std::max(*clock, due); }
};

TEST(FramePacer, HoldsSixtyFramesASecondAndCountsLateOnes) {
  using namespace std::chrono_literals;
  FakeTime::TimePoint clock{1h};
  const FakeTime::TimePoint start = clock;
  BasicFramePacer pacer{FakeTime{&clock}};
  EXPECT_NEAR(pacer.next_frame(), 1, 1e-6);
  EXPECT_EQ(clock, start) << "the first frame is due at once";
  for (int frame = 0; frame < 6; ++frame) EXPECT_NEAR(pacer.next_frame(), 1, 1e-6);
  EXPECT_NEAR(std::chrono::duration<double>(clock - start).count(), 0.1, 1e-6) << "six frames take a tenth of a second";
  clock += 50ms;
  EXPECT_NEAR(pacer.next_frame(), 3, 1e-6) << "a frame late by two is one step of three";
  EXPECT_NEAR(pacer.next_frame(), 1, 1e-6);
  clock += 50ms;
  pacer.restart();
  EXPECT_NEAR(pacer.next_frame(), 1, 1e-6) << "time spent suspended is not counted";
}

TEST(FramePacer, HoldsSixtyFramesASecondOnATimerThatWakesASleeperUpToTwoTicksLate) {
  using namespace std::chrono_literals;
  using Clock = SteadyTime::Clock;
  const Clock::time_point start = Clock::now();
  const auto coarse = [&](Clock::time_point until) {
    constexpr Clock::duration tick = 15'625us;
    std::this_thread::sleep_until(start + ((until - start) / tick + 2) * tick);
  };
  FramePacer pacer(coarse);
  double late_steps = 0;
  for (int frame = 0; frame < 60; ++frame) late_steps += pacer.next_frame() - 1;
  // Sleeping until each frame is due makes over twenty frames late; the margin is for a machine busy with other tests.
  EXPECT_LT(late_steps, 10);
  EXPECT_LT(Clock::now() - start, 1250ms);
}

TEST(FramePacer, SleepsAgainSoonAfterOneSleepThatTheSystemHeldUp) {
  using namespace std::chrono_literals;
  using Clock = SteadyTime::Clock;
  int sleeps = 0;
  const auto once_held_up = [&](Clock::time_point until) {
    std::this_thread::sleep_until(until + (sleeps++ == 0 ? 200ms : 0ms));
  };
  FramePacer pacer(once_held_up);
  for (int frame = 0; frame < 4 * 60 && sleeps < 2; ++frame) pacer.next_frame();
  EXPECT_EQ(sleeps, 2) << "after the hold-up, it only yielded";
}

}  // namespace
}  // namespace platform
