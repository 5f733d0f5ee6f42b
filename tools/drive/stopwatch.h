#pragma once

#include "drive/driver.h"

namespace pemma::drive {

/// In milliseconds.
struct FrameTimes {
  double median = 0;
  double p99 = 0;
  double floor = 0;  ///< the median for a frame of nothing but one full-screen picture
};

/// Runs so many frames and renders each to completion.
FrameTimes time_frames(Driver& driver, int frames);

}  // namespace pemma::drive
