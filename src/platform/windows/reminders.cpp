#include "platform/desktop/reminders.h"

// There are none here: the game's reminders arrive only while it runs. Showing one while it is closed would take a
// task of the system's scheduler and a program of the game's own to show the notification.
namespace platform::reminders {

void take_back(Programs& /*programs*/) {}

void leave(Programs& /*programs*/, std::span<const pemma::Notification> /*pending*/) {}

}  // namespace platform::reminders
