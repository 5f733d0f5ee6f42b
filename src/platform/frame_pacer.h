#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace platform {

/// The time a pacer reads and waits for: the machine's steady clock.
struct SteadyTime {
  using Clock = std::chrono::steady_clock;
  static Clock::time_point now() { return Clock::now(); }
  static void sleep_until(Clock::time_point due) { std::this_thread::sleep_until(due); }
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
