#pragma once

#include <vector>

#include "core/basics.h"

namespace pemma {

class o_tile;

/// Creates the cards of a stage, shuffled and still unseen, in the order in which they are dealt.
std::vector<o_tile*> lay_out_cards(Game& game, int stage);

}  // namespace pemma
