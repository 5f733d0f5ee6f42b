#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>

namespace platform {

/// The time a pacer reads and waits for: the machine's steady clock, however coarse the system's timer.
class SteadyTime {
 public:
  using Clock = std::chrono::steady_clock;
  /// Sleeps until a time, or somewhat after it: a coarse timer wakes a sleeper a tick or two late.
  using Sleep = std::function<void(Clock::time_point)>;

  SteadyTime() : SteadyTime([](Clock::time_point until) { std::this_thread::sleep_until(until); }) {}
  template <class Sleeper>
  SteadyTime(Sleeper sleep) : sleep_(std::move(sleep)) {}  // NOLINT(google-explicit-constructor)

  static Clock::time_point now() { return Clock::now(); }

  /// Sleeps for as long as the timer's lateness cannot make the frame late, and yields for the rest. The lateness is
  /// learnt from the sleeps themselves; one slept through a hiccup of the system counts for at most two frames, and
  /// is forgotten within a few seconds, so that it does not keep the game yielding, a core busy, ever after.
  void sleep_until(Clock::time_point due) {
    constexpr auto most_late =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::ratio<1, 30>>{1});
    lateness_ -= lateness_ / 64;
    if (const Clock::time_point wake = due - lateness_; Clock::now() < wake) {
      sleep_(wake);
      lateness_ = std::clamp(Clock::now() - wake, lateness_, most_late);
    }
    while (Clock::now() < due) std::this_thread::yield();
  }

 private:
  Sleep sleep_;
  Clock::duration lateness_ = std::chrono::microseconds(500);
};

/// Holds the game to 60 frames a second, however fast the display is. `Time` gives `now()` and `sleep_until()`.
template <class Time = SteadyTime>
class BasicFramePacer {
 public:
  explicit BasicFramePacer(Time time = {}) : time_(std::move(time)), due_(time_.now() - one_frame) {}

  /// Waits until the next frame is due and gives its time step: exactly 1, unless the frame is late. The first is
  /// due at once.
  double next_frame() {
    const TimePoint last = due_;
    due_ = std::max(last + one_frame, time_.now());
    time_.sleep_until(due_);
    return Frames{due_ - last}.count();
  }

  /// Leaves the time since the last frame uncounted.
  void restart() { due_ = time_.now(); }

 private:
  using TimePoint = decltype(std::declval<Time&>().now());
  using Frames = std::chrono::duration<double, std::ratio<1, 60>>;
  static constexpr auto one_frame = std::chrono::duration_cast<typename TimePoint::duration>(Frames{1});

  Time time_;
  TimePoint due_;
};

using FramePacer = BasicFramePacer<>;

}  // namespace platform
