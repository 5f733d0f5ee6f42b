#pragma once

#include <functional>

// The system's requests that the game end, as a logout or a shutdown sends them, or Ctrl+C in a terminal: the game
// ends as when its window is closed, storing what she did, also while it shows a box.

namespace platform {

/// Takes those requests from now on. It comes first in main(), before any thread is started.
void listen_for_end();
/// Whether the game has been told to end.
bool told_to_end();
/// The game has ended and stored what she did: a system that waits for that before it ends the program may end it
/// now. Said as soon as she is stored, and again as main() returns, for a game that ends before she plays.
void has_ended();
/// Runs `show`, which shows a box and returns once it is closed. Told to end meanwhile, the box is ended at once, and
/// so `show` returns. A box that is up as the game is killed goes with it.
void while_a_box_is_up(const std::function<void()>& show);

}  // namespace platform
