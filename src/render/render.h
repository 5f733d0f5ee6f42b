#pragma once

#include "core/basics.h"

namespace pemma {

void create_render_controller(Game& game);

/// Lets rain or snow fall for a while unseen, so that it is already falling when the curtain opens.
void prewarm_weather(Game& game);
void cancel_thunder(Game& game);

}  // namespace pemma
