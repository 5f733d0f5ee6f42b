#include <ctime>

#include "platform/zone.h"

namespace platform {

/// The local time read back as if it were UTC is ahead of the instant by the zone's offset, summer time included.
double zone_offset_at(engine::Instant instant) {
  const auto seconds = static_cast<__time64_t>(instant);
  std::tm local{};
  if (::_localtime64_s(&local, &seconds) != 0) return 0;
  const __time64_t as_utc = ::_mkgmtime64(&local);
  return as_utc == -1 ? 0 : static_cast<double>(as_utc - seconds);
}

}  // namespace platform
