#pragma once

#include "assets/render/scenery.h"
#include "core/controls/tap_gate.h"
#include "core/game.h"
#include "core/place.h"
#include "render/scenery.h"

// The kitchen and its four close-ups. What is made in a close-up reaches the table only through the record.

namespace pemma {

Place kitchen_place();
Place oven_place();
Place juice_place();
Place fridge_place();
Place sink_place();

/// What the things in a close-up give way to.
inline constexpr TapGate close_up_gate = TapGate::curtain | TapGate::dialog | TapGate::shop;

/// The sky, the sun or moon and the weather behind a window, whose opening is given in the design space.
template <Picture Land, int Left, int Top, int Right, int Bottom>
void window_view(Game& game, Canvas& canvas) {
  const Box opening = game.at_design(Box{Left, Top, Right, Bottom});
  sc_draw_sky(game, canvas, opening);
  sc_draw_land(game, canvas, Land, opening.centre());
  canvas.clipped(opening, [&] { draw_weather(game, canvas); });
}

}  // namespace pemma
