/*
 * Moves a game's real time and progress, and lets the shown values catch up.
 */
#include "minigames/frame/gauges.h"

#include <algorithm>

#include "core/game.h"

namespace pemma {

void GameTimer::add(double frames) { left = std::min(left + frames, full); }

void GameTimer::take(double frames) { left = std::max(left - frames, 0.0); }

void GameTimer::run(const Game& game, double rate) { game.approach(left, 0, rate); }

// With 300 shown and 360 left the lag is -60, so the shown time rises at 60 / 15 = 4.
void GameTimer::ease(const Game& game, double fall_rate) {
  game.approach(shown, left, lag() > 0 ? fall_rate : -lag() / 15);
}

bool StageProgress::completed(const Game& game, double rate) {
  if (shown < done) {
    game.approach(shown, done, rate);
    return false;
  }
  if (done < goal) return false;
  shown = done = 0;
  return true;
}

}  // namespace pemma
