#pragma once

#include "core/game.h"

namespace pemma {

/// Frames left until something happens.
class Countdown {
 public:
  Countdown() = default;
  explicit Countdown(double frames) : left_(frames) {}

  void start(double frames) { left_ = frames; }
  void stop() { left_ = 0; }
  bool running() const { return left_ > 0; }
  double left() const { return left_; }

  /// Counts one frame. True in the one frame that brings it to 0.
  bool ran_out(const Game& game) { return running() && game.approach(left_, 0, 1); }
  /// Counts one frame. True in every frame that finds it at 0 already, so N frames act on frame N + 1.
  bool due(const Game& game) {
    if (!running()) return true;
    ran_out(game);
    return false;
  }

 private:
  double left_ = 0;
};

/// A value that swings to and fro between two limits.
struct Pulse {
  double low = 0;
  double high = 1;
  double rate = 0.025;
  double value = low;
  bool rising = true;

  /// True in the frame in which it lands on a limit and turns round.
  bool update(const Game& game) {
    if (!game.approach(value, rising ? high : low, rate)) return false;
    rising = !rising;
    return true;
  }
};

/// Counts a frame on a counter that starts again at `period`; true each time it does.
inline bool every(const Game& game, double& counter, double period) {
  counter += game.step();
  if (!at_least(counter, period)) return false;
  counter = 0;
  return true;
}

}  // namespace pemma
