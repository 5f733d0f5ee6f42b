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

// A system's timer on a clock of its own, so that a busy machine cannot make the pacer late. A sleeper wakes at the
// second tick of the timer after the time it asked for, or, with no ticks, on time; the first sleep may be held up.
struct SimulatedTimer {
  using TimePoint = std::chrono::steady_clock::time_point;
  struct Machine {
    TimePoint clock{std::chrono::hours(1)};
    int sleeps = 0;
  };
  Machine* machine;
  std::chrono::microseconds tick{};
  std::chrono::milliseconds first_held_up{};

  [[nodiscard]] TimePoint now() const { return machine->clock; }
  void sleep_until(TimePoint until) const {
    TimePoint wake = tick.count() == 0 ? until : TimePoint{} + (until.time_since_epoch() / tick + 2) * tick;
    if (machine->sleeps++ == 0) wake += first_held_up;
    machine->clock = std::max(machine->clock, wake);
  }
  void yield() const { machine->clock += std::chrono::microseconds(20); }
};

TEST(FramePacer, HoldsSixtyFramesASecondOnATimerThatWakesASleeperUpToTwoTicksLate) {
  using namespace std::chrono_literals;
  using Frames = std::chrono::duration<double, std::ratio<1, 60>>;
  constexpr std::chrono::microseconds tick = 15'625us;
  for (int phase = 0; phase < 16; ++phase) {
    SCOPED_TRACE(phase);
    SimulatedTimer::Machine machine;
    machine.clock += phase * tick / 16;
    const SimulatedTimer::TimePoint start = machine.clock;
    BasicFramePacer pacer{BasicSteadyTime{SimulatedTimer{.machine = &machine, .tick = tick}}};
    double late_steps = 0;
    double frames_due = -1;  // the first frame is due at once
    int early = 0;
    for (int frame = 0; frame < 60; ++frame) {
      const double step = pacer.next_frame();
      late_steps += step - 1;
      frames_due += step;
      early += Frames{machine.clock - start}.count() < frames_due - 1e-6;
      machine.clock += 3ms;  // the frame's own work
    }
    // Sleeping until each frame is due makes every frame late, over twenty steps in a second.
    EXPECT_LT(late_steps, 2);
    EXPECT_EQ(early, 0);
    EXPECT_LT(machine.clock - start, 1050ms);
  }
}

TEST(FramePacer, SleepsAgainSoonAfterOneSleepThatTheSystemHeldUp) {
  using namespace std::chrono_literals;
  SimulatedTimer::Machine machine;
  BasicFramePacer pacer{BasicSteadyTime{SimulatedTimer{.machine = &machine, .first_held_up = 200ms}}};
  // The hold-up counts for two frames at most, and that much lateness is forgotten well within a second.
  for (int frame = 0; frame < 60 && machine.sleeps < 2; ++frame) pacer.next_frame();
  EXPECT_EQ(machine.sleeps, 2) << "after the hold-up, it only yielded";
}

}  // namespace
}  // namespace platform
