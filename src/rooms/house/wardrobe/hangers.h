#pragma once

#include "core/basics.h"

namespace pemma {

class o_pemma_wardrobe;

/// Hangs up the eight hairstyles and the eight dresses.
void create_hangers(Game& game, o_pemma_wardrobe& doll);

}  // namespace pemma
