#pragma once

#include "core/basics.h"

namespace pemma {

class o_pemma;

/// On her way to bed, asleep or waking.
bool is_in_bed(const o_pemma& her);

/// Says that she must rest or, when her energy has run out, offers the potion.
void ask_for_rest(Game& game);
/// Does so, and is true, unless she is there, out of bed and not sleepy.
bool refuse_unless_up(Game& game, const o_pemma* her);

}  // namespace pemma
