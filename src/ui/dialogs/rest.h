#pragma once

#include "core/basics.h"

// Whether she is rested enough for what the player asks of her, and the dialog that says why not.

namespace pemma {

class o_pemma;

/// How rested she must be.
enum class Rest {
  energy,  ///< her energy is not spent
  up,      ///< she is there, out of bed and not sleepy
  lively,  ///< she is there, awake and not sleepy, and has energy left
  fresh,   ///< she is awake and has energy left, and does not nod off in the park
};

/// On her way to bed, asleep or waking.
bool is_in_bed(const o_pemma& her);

/// Unless she is as rested as that: says that she must rest or, where the potion helps, offers it; and is true.
bool refuse_while_resting(Game& game, Rest needs);
/// Says that she must rest or, when her energy has run out, offers the potion.
void ask_for_rest(Game& game);

}  // namespace pemma
