/*
 * Converts between seconds since 1970 and calendar dates, using the calendar of std::chrono, and
 * finds the instant at which a local clock shows a given time. Local times are first treated as if
 * they were UTC and then corrected by an offset.
 */
#include "engine/clock.h"

#include <chrono>
#include <cmath>

namespace engine {

Date utc_date(Instant instant) {
  namespace chrono = std::chrono;
  // Rounds down rather than towards zero, which matters before 1970: -0.5 becomes -1, and that is
  // 23:59:59 on 31 December 1969.
  const chrono::sys_seconds moment{chrono::seconds{std::llround(std::floor(instant))}};
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day day{midnight};
  const chrono::hh_mm_ss time{moment - midnight};
  return {.year = static_cast<int>(day.year()),
          .month = static_cast<int>(static_cast<unsigned>(day.month())),
          .day = static_cast<int>(static_cast<unsigned>(day.day())),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count()),
          .weekday = static_cast<int>(chrono::weekday{midnight}.c_encoding())};
}

Instant utc_instant(const Date& date) {
  const std::chrono::sys_days day = std::chrono::year{date.year} / date.month / date.day;
  return static_cast<double>(day.time_since_epoch().count()) * seconds_per_day + date.hour * seconds_per_hour +
         date.minute * seconds_per_minute + date.second;
}

Instant Clock::local_instant(const Date& local) const {
  const Instant as_utc = utc_instant(local);
  // The clocks change at most once in a day or so: the offset is one of those in force a day before and after.
  const double before = utc_offset_at(as_utc - seconds_per_day);
  const double after = utc_offset_at(as_utc + seconds_per_day);
  // An offset is right if it is in force at the instant it leads to. When a time comes twice both
  // pass, and trying the earlier offset first gives the first occurrence.
  for (const double offset : {before, after})
    if (utc_offset_at(as_utc - offset) == offset) return as_utc - offset;
  // Reached for a skipped time: 02:30, as the offset goes from one hour to two at 02:00, gives
  // 01:30 UTC, which the clock shows as 03:30.
  return as_utc - before;
}

}  // namespace engine
