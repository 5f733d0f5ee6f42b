#pragma once

#include "core/basics.h"

namespace pemma {

void create_render_controller(Game& game);

/// Lets rain or snow fall for a while unseen, so that it is already falling when the curtain opens.
void prewarm_weather(Game& game);
void cancel_thunder(Game& game);
/// Turns clear weather into a long, silent snowfall.
void let_it_snow(Game& game);

/// A second base for the pool's cloud. While it waits for its tap, snow is rarer.
struct RainCloud {
  bool clicked = false;
};

}  // namespace pemma
