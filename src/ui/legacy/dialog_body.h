#pragma once

#include "core/basics.h"

namespace pemma {

struct OlderDialog;

/// The older dialog's panel at its full size, frame included.
Box standard_panel(const Game& game);
/// Draws all of the older dialog but its buttons. `button` is where the leading one stands.
void sc_gui_dialog(const Game& game, Canvas& canvas, const OlderDialog& dialog, Point button);

}  // namespace pemma
