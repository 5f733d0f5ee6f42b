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
  /// How many seconds local time is ahead of UTC at an instant, summer time included.
  virtual double utc_offset_at(Instant instant) const = 0;
  /// The same, now.
  double utc_offset() const { return utc_offset_at(now()); }

  Date local() const { return utc_date(now() + utc_offset()); }
  /// When the local clock shows that date and time, across a change of summer time too. Of a time that comes twice
  /// as the clocks go back, the first; a time that is skipped as they go forward is taken by the clock of before.
  Instant local_instant(const Date& local) const;
  Date utc() const { return utc_date(now()); }
  /// The local date and time as a real number of days.
  double local_days() const { return (now() + utc_offset()) / seconds_per_day; }
};

}  // namespace engine
