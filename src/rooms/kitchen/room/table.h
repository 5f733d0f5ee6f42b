#pragma once

#include "core/basics.h"

// The dining table, and the meal, toast, juice and fridge item that wait on it.

namespace pemma {

/// Puts out what the record says is waiting.
void lay_table(Game& game);
/// Puts a fresh toast on the table. False when one lies there already.
bool put_toast_on_table(Game& game);
/// As the kitchen is left: a meal that she has begun counts as eaten.
void clear_begun_meal(Game& game);

/// Says that a meal or a toast must be served first, if one waits, and is true when it did.
bool refuse_while_food_waits(Game& game);

void draw_table(Game& game, Canvas& canvas);
void draw_held_table_items(Game& game, Canvas& canvas);
/// Draws the glass and the hand round it, while she drinks.
void sc_kitchen_draw_hand_glass(Game& game, Canvas& canvas);
/// Draws what she holds: the glass, or the meal that she eats with both hands.
void draw_in_her_hands(Game& game, Canvas& canvas);

}  // namespace pemma
