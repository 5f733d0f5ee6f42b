#pragma once

#include "core/basics.h"

// The "+" on the coin box opens the shop, and the one on the energy box offers a potion.

namespace pemma {

enum class Plus { coins, energy };

void update_plus_signs(Game& game);
/// With its padlock, until the tutorial is finished.
void draw_plus_sign(const Game& game, Canvas& canvas, Plus which);
/// The puffs in which the two padlocks go.
void draw_plus_puffs(const Game& game, Canvas& canvas);

}  // namespace pemma
