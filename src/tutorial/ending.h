#pragma once

#include "core/basics.h"

namespace pemma {

/// Drawn as the tutorial is finished or skipped, and stored with its last flag: the potion finishes it before the
/// narrator's last words, and a player may be gone by then.
void draw_first_challenges(Game& game);
/// After the narrator's last line: the edge buttons arrive, and the first level is full.
void finish_tutorial(Game& game);

}  // namespace pemma
