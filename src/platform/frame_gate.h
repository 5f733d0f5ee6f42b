#pragma once

#include <optional>

namespace platform {

/// Holds the game to 60 frames a second where the display calls for each of its own frames, however fast it
/// refreshes: at every call it says whether a game frame is due, and its time step.
class FrameGate {
 public:
  /// At a display frame shown at this time, in milliseconds: the step of the game frame due, exactly 1 while the
  /// display keeps up, or nothing when the game waits for a later display frame.
  std::optional<double> at(double now_ms) {
    if (!last_) {
      last_ = now_ms;
      return 1;
    }
    // A display frame a little early is taken, or a display just under 60 Hz would show every other frame.
    if (now_ms < *last_ + frame_ms - slack_ms) return std::nullopt;
    if (now_ms <= *last_ + frame_ms + slack_ms) {
      // Counted as on time, so that the steps of a faster display add up to the time that has passed.
      *last_ += frame_ms;
      return 1;
    }
    const double step = (now_ms - *last_) / frame_ms;
    last_ = now_ms;
    return step;
  }

  /// Leaves the time since the last frame uncounted, as after the page was hidden.
  void restart() { last_.reset(); }

 private:
  static constexpr double frame_ms = 1000.0 / 60;
  static constexpr double slack_ms = frame_ms / 4;

  std::optional<double> last_;
};

}  // namespace platform
