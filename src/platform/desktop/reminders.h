#pragma once

#include <span>

#include "core/services.h"
#include "platform/desktop/programs.h"

/// The reminders that the system itself shows while the game is closed.
namespace platform::reminders {

/// Takes back those left at the game's last end.
void take_back(Programs& programs);
/// Leaves what is pending to the system as the game ends.
void leave(Programs& programs, std::span<const pemma::Notification> pending);

}  // namespace platform::reminders
