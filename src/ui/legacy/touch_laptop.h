#pragma once

#include "core/basics.h"
#include "core/record/record.h"

namespace pemma {

/// The touch-laptop mode starts with a fuller larder and with most things unlocked.
void stock_for_touch_laptop(Record& record);
void unlock_for_touch_laptop(Record& record);
/// At the home screen: creates the mode's own controls, if it is on and they are not there yet.
void set_up_touch_laptop(Game& game);

}  // namespace pemma
