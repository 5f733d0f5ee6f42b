#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

/// Holds the game to 60 frames a second, however fast the display is.
class FramePacer {
 public:
  /// Waits until the next frame is due and gives its time step: exactly 1, unless the frame is late. The first is
  /// due at once.
  double next_frame() {
    const Clock::time_point last = due_;
    due_ = std::max(last + std::chrono::duration_cast<Clock::duration>(Frames{1}), Clock::now());
    std::this_thread::sleep_until(due_);
    return Frames{due_ - last}.count();
  }

  /// Leaves the time since the last frame uncounted.
  void restart() { due_ = Clock::now(); }

 private:
  using Clock = std::chrono::steady_clock;
  using Frames = std::chrono::duration<double, std::ratio<1, 60>>;

  Clock::time_point due_ = Clock::now() - std::chrono::duration_cast<Clock::duration>(Frames{1});
};

}  // namespace platform
