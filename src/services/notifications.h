#pragma once

#include "core/basics.h"
#include "services/services.h"

namespace pemma {

void sc_create_notification(Game& game, const Notification& notification);
void sc_cancel_notification(Game& game, std::string_view tag);

/// Tells her player when she will have slept enough, in place of any earlier such notification.
void schedule_wake_up(Game& game);
/// Puts two reminders for tomorrow in the place of the last launch's.
void replace_daily_reminders(Game& game);
void answer_arrived_notifications(Game& game);

}  // namespace pemma
