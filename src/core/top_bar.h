#pragma once

#include "core/basics.h"

// What the layers below the interface ask of the top bar; the HUD fills in `Places`' hooks that answer.

namespace pemma {

// Where coins and hearts fly to, in the design space.
inline constexpr Point hud_coin_spot{787, 50};
inline constexpr Point hud_heart_spot{1625, 54};

enum class HudButton { pause, map, inventory, kitchen, bathroom, living, bedroom, pool };
inline constexpr int hud_button_count = 8;

struct TopBarHooks {
  void (*puff_padlock)(Game& game, HudButton button) = nullptr;
  void (*cheer_level_heart)(Game& game) = nullptr;
};

/// A button's padlock goes up in a puff.
void puff_top_bar_padlock(Game& game, HudButton button);
/// Experience has arrived: the level heart swells and sparkles.
void cheer_top_bar_heart(Game& game);

}  // namespace pemma
