#pragma once

#include "core/basics.h"
#include "core/child.h"

namespace pemma {

// What the main loop and the room flow ask of the child, the cat and mom.

bool sc_is_touching_pemma(const Game& game);
/// How the child and the cat answer what `core/child.h` asks.
ChildHooks child_hooks();

/// At launch, when she is out of energy: asleep and hidden until a room shows her.
void create_sleeping_child(Game& game);
/// Her first toy has disappointed her.
void make_child_sad(Game& game);
void stop_child_walking(Game& game);
/// Finishes what an energy potion from a dialog began.
void wake_child_after_potion(Game& game);
/// Thunder: a child who is idle and fully visible is afraid.
void frighten_child(Game& game);
/// Every few seconds, she follows the player from another room.
void let_child_wander(Game& game);
/// Pays the heart and the coin for a request of the child's or the cat's that has been met.
void pay_request_rewards(Game& game);
void count_down_to_mom(Game& game);

/// As a room is left: resets her, and hides her until the next room places her.
void put_child_away(Game& game);
void sc_check_pemma_found(Game& game);
void sc_check_cat_found(Game& game);
/// Puts the room's saved pee and poop back on the floor.
void restore_cat_messes(Game& game);

}  // namespace pemma
