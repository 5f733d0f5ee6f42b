#pragma once

#include "characters/hands.h"
#include "core/game.h"

// Out of doors, the tutorial leads back into the house by the shortcuts of the top bar.

namespace pemma {

/// After each of her two games in the park she is put to bed, and between them there are dishes to wash.
inline void point_home_after_games(Game& game) {
  const Record& record = game.record;
  if ((record._tutorial_part2_park && !record._tutorial_sleep_bed) ||
      (record._tutorial_played_balloon && !game.tutorial_finished())) {
    point_at_hud(game, HudTarget::bedroom);
  } else if (record._tutorial_part2_sleep && !record._tutorial_sink_sleep) {
    point_at_hud(game, HudTarget::kitchen);
  }
}

/// Whether the tutorial waits for her second game, the cards.
inline bool card_game_is_due(const Record& record) {
  return record._tutorial_sink_sleep && !record._tutorial_played_balloon;
}

}  // namespace pemma
