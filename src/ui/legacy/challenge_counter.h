#pragma once

#include "core/basics.h"

namespace pemma {

/// The red badge with the number of active challenges, on a button of the older pause panel.
void sc_gui_draw_challenge_counter(const Object& button, Canvas& canvas);

}  // namespace pemma
