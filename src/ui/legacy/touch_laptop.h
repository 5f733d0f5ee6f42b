#pragma once

#include "core/record/record.h"

namespace pemma {

/// The touch-laptop mode starts with a fuller larder and with most things unlocked.
void stock_for_touch_laptop(Record& record);
void unlock_for_touch_laptop(Record& record);

}  // namespace pemma
