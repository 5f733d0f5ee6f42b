#pragma once

#include <functional>

// What Linux and Windows share of the system's requests that the game end (platform/ending.h): each system takes them
// in its own way and ends a box in its own way, and the rest is the same.

namespace platform {

/// The game has been told to end: it is asked to end as when its window is closed, and the box that is up is ended
/// by `end_box` until it has gone, which is at once unless the box is still on its way to the screen.
void end_the_game(const std::function<void()>& end_box);

/// Each system's own part of a box's coming and going: `box_coming` runs just before the box is shown, on the thread
/// that shows it, and `box_gone` once it has gone.
void box_coming();
void box_gone();

}  // namespace platform
