#pragma once

#include "core/basics.h"

namespace pemma {

/// The park's five booths.
void create_booths(Game& game);
/// The tutorial opens the card booth: its padlock goes up in a puff.
void puff_cards_padlock(Game& game);

}  // namespace pemma
