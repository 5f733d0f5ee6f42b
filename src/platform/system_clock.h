#pragma once

#include <chrono>
#include <ctime>

#include "engine/clock.h"

namespace platform {

/// How many seconds the machine's time zone is ahead of UTC at an instant.
inline double zone_offset_at(engine::Instant instant) {
  const auto seconds = static_cast<std::time_t>(instant);
  std::tm local{};
  return localtime_r(&seconds, &local) != nullptr ? static_cast<double>(local.tm_gmtoff) : 0;
}

class SystemClock : public engine::Clock {
 public:
  engine::Instant now() const override {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
  double utc_offset() const override { return zone_offset_at(now()); }
};

}  // namespace platform
