#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace platform {

/// Holds the game to 60 frames a second, however fast the display is and however coarse the system's timer.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  /// Sleeps until a time, or somewhat after it: a coarse timer wakes a sleeper a tick or two late.
  using Sleep = std::function<void(Clock::time_point)>;

  explicit FramePacer(Sleep sleep = [](Clock::time_point until) { std::this_thread::sleep_until(until); })
      : sleep_(std::move(sleep)) {}

  /// Waits until the next frame is due and gives its time step: exactly 1, unless the frame is late. The first is
  /// due at once.
  double next_frame() {
    const Clock::time_point last = due_;
    due_ = std::max(last + frame, Clock::now());
    wait_until(due_);
    return Frames{due_ - last}.count();
  }

  /// Leaves the time since the last frame uncounted.
  void restart() { due_ = Clock::now(); }

 private:
  using Frames = std::chrono::duration<double, std::ratio<1, 60>>;
  static constexpr Clock::duration frame = std::chrono::duration_cast<Clock::duration>(Frames{1});

  /// Sleeps for as long as the timer's lateness cannot make the frame late, and yields for the rest. The lateness is
  /// learnt from the sleeps themselves; one slept through a hiccup of the system counts for at most two frames, and
  /// is forgotten within a few seconds, so that it does not keep the game yielding, a core busy, ever after.
  void wait_until(Clock::time_point due) {
    lateness_ -= lateness_ / 64;
    if (const Clock::time_point wake = due - lateness_; Clock::now() < wake) {
      sleep_(wake);
      lateness_ = std::clamp(Clock::now() - wake, lateness_, 2 * frame);
    }
    while (Clock::now() < due) std::this_thread::yield();
  }

  Sleep sleep_;
  Clock::time_point due_ = Clock::now() - frame;
  Clock::duration lateness_ = std::chrono::microseconds(500);
};

}  // namespace platform
