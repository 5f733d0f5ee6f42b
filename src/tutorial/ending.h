#pragma once

#include "core/basics.h"

namespace pemma {

/// After the narrator's last line: the edge buttons arrive, and the first level is full.
void finish_tutorial(Game& game);

}  // namespace pemma
