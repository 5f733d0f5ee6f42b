#pragma once

#include "core/basics.h"

// A game keeps its time and its progress twice: as they are, and as the top bar shows them. The shown values ease
// after the real ones, and it is they that end a game or a stage.

namespace pemma {

/// The time that a mini game has left, in frames.
struct GameTimer {
  explicit GameTimer(double frames) : full(frames), left(frames), shown(frames) {}

  /// Never beyond `full`.
  void add(double frames);
  /// Never below 0.
  void take(double frames);
  void refill() { left = full; }
  void empty() { left = shown = 0; }

  /// One frame of running down.
  void run(const Game& game, double rate = 1);
  /// One frame of the shown time: it falls at `fall_rate`, and rises by a fifteenth of the gap.
  void ease(const Game& game, double fall_rate);

  /// How far the shown time lags above the real one.
  double lag() const { return shown - left; }
  bool ran_out() const { return shown <= 0; }

  double full;
  double left;
  double shown;
};

/// How much of a stage is done.
struct StageProgress {
  /// One frame of catching up. True, and back at 0, in the first frame that finds the goal both reached and shown.
  bool completed(const Game& game, double rate = 0.1);

  int goal = 1;
  int done = 0;
  double shown = 0;
};

}  // namespace pemma
