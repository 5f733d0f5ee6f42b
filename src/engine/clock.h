#pragma once

namespace engine {

/// Seconds since 1970 began, in UTC.
using Instant = double;

inline constexpr double seconds_per_minute = 60;
inline constexpr double seconds_per_hour = 60 * seconds_per_minute;
inline constexpr double seconds_per_day = 24 * seconds_per_hour;

struct Date {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int weekday = 4;  ///< 0 is Sunday
};

Date utc_date(Instant instant);
/// The reverse; the weekday plays no part.
Instant utc_instant(const Date& date);

/// The device's calendar clock.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual Instant now() const = 0;
  /// How many seconds local time is ahead of UTC.
  virtual double utc_offset() const = 0;

  Date local() const { return utc_date(now() + utc_offset()); }
  Date utc() const { return utc_date(now()); }
  /// The local date and time as a real number of days.
  double local_days() const { return (now() + utc_offset()) / seconds_per_day; }
};

}  // namespace engine
