#pragma once

#include "core/basics.h"

namespace pemma {

/// At the home screen: creates the mode's own controls, if it is on and they are not there yet.
void set_up_touch_laptop(Game& game);

}  // namespace pemma
