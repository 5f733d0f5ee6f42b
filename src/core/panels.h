#pragma once

#include "core/basics.h"

// The panels and the notepad that any layer may ask for; the interface fills in `Places`' hooks that show them.

namespace pemma {

void open_level_up_panel(Game& game);
/// Slides in the cauldron that pays a challenge. One that is still spilling pays its rest at once.
void start_cauldron(Game& game);
/// The notepad shows a "!" from a challenge's payout until the list has been looked at.
void mark_challenge_news(Game& game);
/// No challenge is left: the notepad fades away.
void dismiss_notepad(Game& game);

}  // namespace pemma
