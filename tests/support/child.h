#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "drive/driver.h"

namespace pemma {

/// The new player's route, as the plays walk it, up to the line where `step` begins.
std::string new_players_route_to(std::string_view step);

/// Plays as a child who cannot read: she does what the hands show, and only that. Each drag is pressed where its
/// finger rests, carried where it carries the thing and rubbed there for `rubbed_for` frames before she lets go; each
/// tap lands at the top of the bob. Returns how many gestures it took until `done` held, or `most` + 1 if it never did.
int do_what_the_hands_show(Driver& driver, const std::function<bool()>& done, int most, int rubbed_for);

}  // namespace pemma
