#pragma once

#include "core/game.h"

namespace pemma {

/// Whether a tap began in this frame, anywhere. On a touch laptop the first pointer's tap counts when it comes up,
/// and only then: counted as a touch as well, it would act twice.
inline bool Usc_clicked(const Game& game) {
  const Input& input = game.input;
  return game.record._demo2in1 ? input.released || (input.touched && !input.pressed) : input.pressed || input.touched;
}

/// Takes the drag lock, which opens again when the pointer is let go.
inline void Usc_disable_click(Game& game) { game.record.occupied_mouse = true; }
inline bool Usc_can_click(const Game& game) { return !game.record.occupied_mouse; }

/// Whether a control that works while it is held takes hold now. On a touch laptop a finger may slide onto it.
inline bool hold_begins(const Game& game) { return game.record._demo2in1 ? game.input.held : game.input.pressed; }

/// The same for a thing to drag, of which the hand holds only one.
inline bool grab_begins(const Game& game) {
  return hold_begins(game) && (!game.record._demo2in1 || Usc_can_click(game));
}

}  // namespace pemma
