#pragma once

#include <string_view>

#include "core/basics.h"

namespace pemma {

/// Sends an analytics event. Those from before the services are set up are held, and sent then, in order.
void sc_flurry(Game& game, std::string_view text);

void start_analytics_and_notifications(Game& game);

}  // namespace pemma
