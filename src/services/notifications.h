#pragma once

#include "core/basics.h"
#include "services/services.h"

namespace pemma {

void sc_create_notification(Game& game, const Notification& notification);
void sc_cancel_notification(Game& game, std::string_view tag);

/// Hands the game whatever the outside services have answered since the last frame.
void deliver_service_answers(Game& game);

}  // namespace pemma
