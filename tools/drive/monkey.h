#pragma once

#include "drive/driver.h"

namespace pemma::drive {

/// Taps, drags and presses the back key at random for so many frames, mostly aiming at objects. It never quits.
void run_monkey(Driver& driver, int frames);

}  // namespace pemma::drive
