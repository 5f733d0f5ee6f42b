#pragma once

#include "core/basics.h"
#include "engine/assets/handles.h"

// The player's coins. They are earned and spent here alone; whoever earns or spends them saves when it must.

namespace pemma {

/// Adds to the coins.
void earn(Game& game, int coins);
/// The same, to the sound of `sound`.
void earn(Game& game, int coins, Sound sound);
/// Takes coins for what is bought. False, and nothing changes, when they do not suffice.
[[nodiscard]] bool spend(Game& game, int coins);

}  // namespace pemma
