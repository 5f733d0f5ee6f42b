#pragma once

#include "core/basics.h"

namespace pemma {

void open_level_up_panel(Game& game);
/// Draws the level-up panel, if it is open.
void sc_draw_levelup_panel(Game& game, Canvas& canvas);
/// Starts closing the level-up panel, if it is open.
void close_level_up_panel(Game& game);
/// Pays an open level-up panel's coins, once, when the room or the game ends under it.
void pay_open_level_up(Game& game);
/// Asks for the congratulations once no item is locked any more.
void sc_check_all_unlocked(Game& game);

void sc_reset_challenges(Game& game);
void sc_challenge_set_new(Game& game);
/// Tests the challenges that belong to the present room.
void sc_check_challenge_condition(Game& game);
/// Pays the challenge that waits for it, as soon as the room and the screen allow.
void pay_completed_challenge(Game& game);
/// Books the coins that a cauldron has not delivered yet.
void settle_cauldron(Game& game);

}  // namespace pemma
