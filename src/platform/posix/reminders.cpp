/*
 * Leaves each pending notification with systemd as a user timer that runs notify-send, under names
 * numbered from 1 in each call, which an earlier call's timers hold until take_back() stops them.
 */
#include "platform/desktop/reminders.h"

#include <fmt/format.h>

namespace platform::reminders {
namespace {

constexpr std::string_view timer_name = "pemma-zindle-notification";

/// A timer of the user's session that shows a desktop notification.
std::vector<std::string> timer_command(const pemma::Notification& notification, int number) {
  const engine::Date at = engine::utc_date(notification.time);
  // The "--" keeps a title that begins with a dash from being read as an option.
  return {"systemd-run",
          "--user",
          "--collect",
          fmt::format("--unit={}-{}", timer_name, number),
          fmt::format("--on-calendar={}-{:02}-{:02} {:02}:{:02}:{:02} UTC", at.year, at.month, at.day, at.hour,
                      at.minute, at.second),
          "notify-send",
          "--app-name=Pemma Zindle",
          "--",
          notification.title,
          notification.message};
}

}  // namespace

void take_back(Programs& programs) {
  // systemctl matches the pattern itself, so the number of timers left need not be remembered.
  programs.start({"systemctl", "--user", "stop", fmt::format("{}-*.timer", timer_name)});
}

void leave(Programs& programs, std::span<const pemma::Notification> pending) {
  int number = 0;
  for (const pemma::Notification& notification : pending) programs.start(timer_command(notification, ++number));
}

}  // namespace platform::reminders
