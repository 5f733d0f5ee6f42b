#pragma once

#include "core/basics.h"
#include "core/panels.h"

namespace pemma {

/// Asks for the congratulations once no item is locked any more.
void sc_check_all_unlocked(Game& game);

void sc_reset_challenges(Game& game);
void sc_challenge_set_new(Game& game);
/// Tests the challenges that belong to the present room.
void sc_check_challenge_condition(Game& game);
/// Pays the challenge that waits for it, as soon as the room and the screen allow.
void pay_completed_challenge(Game& game);

}  // namespace pemma
