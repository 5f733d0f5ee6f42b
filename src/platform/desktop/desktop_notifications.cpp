/*
 * Keeps the pending notifications in memory and rewrites the whole file after each change to them.
 * The constructor reads that file back and then takes back the desktop's timers. The desktop is
 * given the list once, at the first hand_to_desktop().
 */
#include "platform/desktop/desktop_notifications.h"

#include <cmath>
#include <iomanip>
#include <utility>

#include "platform/desktop/reminders.h"
#include "platform/own_files.h"
#include "platform/pending_notifications.h"

namespace platform {
namespace {

constexpr std::string_view file_name = "notifications.txt";

}  // namespace

DesktopNotifications::DesktopNotifications(engine::Storage& storage, const engine::Clock& clock, Programs& programs)
    : storage_(storage), programs_(programs) {
  std::istringstream file = read_or_empty(storage, file_name);
  unsigned seconds = 0;
  // Reading stops at the first record that does not parse; those before it are kept.
  for (pemma::Notification next;
       file >> seconds >> std::quoted(next.tag) >> std::quoted(next.title) >> std::quoted(next.message);) {
    next.time = seconds;
    // One due exactly now is dropped too, but stays in the file until the next store().
    if (next.time > clock.now()) pending_.push_back(next);
  }
  reminders::take_back(programs_);
}

DesktopNotifications::~DesktopNotifications() { hand_to_desktop(); }

void DesktopNotifications::hand_to_desktop() {
  // The flag makes the destructor's call do nothing after an earlier one.
  if (!std::exchange(handed_, true)) reminders::leave(programs_, pending_);
}

void DesktopNotifications::schedule(const pemma::Notification& notification) {
  pending_.push_back(notification);
  store();
}

void DesktopNotifications::cancel(std::string_view tag) {
  if (pemma::erase_tagged(pending_, tag)) store();
}

std::vector<pemma::Notification> DesktopNotifications::take_arrived(engine::Instant now) {
  std::vector<pemma::Notification> arrived = pemma::take_due(pending_, now);
  if (!arrived.empty()) store();
  return arrived;
}

void DesktopNotifications::store() const {
  std::ostringstream file;
  // The fields must go out in the order the constructor reads them, with whole seconds: 90.6 is
  // written as 91.
  for (const auto& [time, title, message, tag] : pending_)
    file << std::llround(time) << ' ' << std::quoted(tag) << ' ' << std::quoted(title) << ' ' << std::quoted(message)
         << '\n';
  storage_.write(file_name, file.str());
}

}  // namespace platform
