#pragma once

#include <string>
#include <string_view>

#include "core/record/record.h"
#include "progression/progression.h"

namespace pemma {

/// A second base for the running mini game, whose level some challenges ask for.
class HasGameLevel {
 public:
  virtual ~HasGameLevel() = default;
  virtual int game_level() const = 0;
};

/// The name that analytics know it by.
std::string_view sc_get_challenge_name(ChallengeKind kind);
/// What the list says it asks for.
std::string sc_get_challenge_text(ChallengeKind kind, int target);

int sc_challenge_get_active_count(const Game& game);
/// How many have not been completed yet.
int open_challenge_count(const Game& game);

/// Records a challenge as met and resets its counter, provided that it is open and no other waits for its payout.
void sc_gui_challenge_done(Game& game, ChallengeKind kind);
/// Counts a food or a drink that the child has taken, and tests the room's challenges.
void count_food_eaten(Game& game);
/// Drawn as the tutorial is finished or skipped, and stored with its last flag: the potion finishes it before the
/// narrator's last words, and a player may be gone by then.
void draw_first_challenges(Game& game);

}  // namespace pemma
