/*
 * Gives the system's wall-clock time as seconds since the Unix epoch, fractions included, and
 * leaves time zone offsets to zone_offset_at().
 */
#pragma once

#include <chrono>

#include "engine/clock.h"
#include "platform/zone.h"

namespace platform {

class SystemClock : public engine::Clock {
 public:
  engine::Instant now() const override {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
  double utc_offset_at(engine::Instant instant) const override { return zone_offset_at(instant); }
};

}  // namespace platform
