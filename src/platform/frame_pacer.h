#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace platform {

/// The machine's timer: its steady clock, a sleep that a coarse system timer ends a tick or two late, and a yield of
/// the rest of a time slice.
struct SystemTimer {
  using Clock = std::chrono::steady_clock;
  static Clock::time_point now() { return Clock::now(); }
  static void sleep_until(Clock::time_point until) { std::this_thread::sleep_until(until); }
  static void yield() { std::this_thread::yield(); }
};

/// The time a pacer reads and waits for, kept on time however coarse the timer is. `Timer` gives `now()`,
/// `sleep_until()`, which may wake late, and `yield()`.
template <class Timer = SystemTimer>
class BasicSteadyTime {
 public:
  using TimePoint = decltype(std::declval<Timer&>().now());

  BasicSteadyTime() = default;
  explicit BasicSteadyTime(Timer timer) : timer_(std::move(timer)) {}

  TimePoint now() { return timer_.now(); }

  /// Sleeps for as long as the timer's lateness cannot make the frame late, and yields for the rest. The lateness is
  /// learnt from the sleeps themselves; one slept through a hiccup of the system counts for at most two frames, and
  /// is forgotten within a few seconds, so that it does not keep the game yielding, a core busy, ever after.
  void sleep_until(TimePoint due) {
    constexpr auto most_late =
        std::chrono::duration_cast<Duration>(std::chrono::duration<double, std::ratio<1, 30>>{1});
    lateness_ -= lateness_ / 64;
    if (const TimePoint wake = due - lateness_; timer_.now() < wake) {
      timer_.sleep_until(wake);
      lateness_ = std::clamp<Duration>(timer_.now() - wake, lateness_, most_late);
    }
    while (timer_.now() < due) timer_.yield();
  }

 private:
  using Duration = typename TimePoint::duration;

  Timer timer_;
  Duration lateness_ = std::chrono::microseconds(500);
};

using SteadyTime = BasicSteadyTime<>;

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
