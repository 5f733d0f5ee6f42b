#pragma once

#include <functional>

// The system's requests that the game end, as a logout or a shutdown sends them, or Ctrl+C or the closing of a
// terminal: the game ends as when its window is closed, storing what she did, also while it shows a box.

namespace platform {

/// Takes those requests from now on. It comes first in main(), before any thread is started. A pipe or a terminal
/// that the game prints to and that has gone is no request to end.
void listen_for_end();
/// Whether the game has been told to end.
bool told_to_end();
/// The game has ended and stored what she did: a system that waits for that before it ends the program may end it
/// now. Said as soon as she is stored, and again as main() returns, for a game that ends before she plays.
void has_ended();
/// Where the display goes from under the game, as at a logout that ends the display before the game, nothing more can
/// be shown or played: `end` is run at once, to end the game as when it is told to and store what she did, and the
/// program ends. None is run once this is given an empty `end`.
void when_the_display_goes(std::function<void()> end);
/// Runs `show`, which shows a box and returns once it is closed. Told to end meanwhile, the box is ended at once, and
/// so `show` returns. A box that is up as the game is killed goes with it, and holds none of the game's files.
void while_a_box_is_up(const std::function<void()>& show);

}  // namespace platform
