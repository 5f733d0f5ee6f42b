/*
 * Finds the local zone's offset from UTC at an instant, in seconds, or 0 on failure.
 */
#include "platform/zone.h"

#include <ctime>

namespace platform {

double zone_offset_at(engine::Instant instant) {
  const auto seconds = static_cast<std::time_t>(instant);
  std::tm local{};
  return localtime_r(&seconds, &local) != nullptr ? static_cast<double>(local.tm_gmtoff) : 0;
}

}  // namespace platform
