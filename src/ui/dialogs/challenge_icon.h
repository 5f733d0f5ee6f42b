/*
 * Gives each kind of challenge its picture, through a table that can be read at compile time.
 */
#pragma once

#include <array>

#include "assets/ui/dialogs.h"
#include "core/record/record.h"

namespace pemma {

constexpr Picture sc_get_challenge_icon(ChallengeKind kind) {
  // The position is the ChallengeKind's value, so a reordered or inserted kind must be matched
  // here.
  constexpr std::array<Picture, challenge_count> icons{
      s_challenge_mini_games,     s_challenge_basketball, s_challenge_balloons,      s_challenge_icecream,
      s_challenge_cards,          s_challenge_crane,      s_challenge_bath,          s_challenge_food,
      s_challenge_toothbrush,     s_challenge_juice,      s_challenge_feed_cat,      s_challenge_visit_park,
      s_challenge_visit_wardrobe, s_challenge_sleep,      s_challenge_math_minigame,
  };
  // A kind outside the table throws instead of reading past its end.
  return icons.at(kind);
}

}  // namespace pemma
