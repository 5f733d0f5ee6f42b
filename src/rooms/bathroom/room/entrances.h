#pragma once

#include "core/basics.h"

namespace pemma {

/// The tub, the washstand and the door to the living room.
void create_bathroom_entrances(Game& game);

}  // namespace pemma
