#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

// What a script can see of the game.

namespace pemma::drive {

/// Without its namespaces.
std::string class_name(const Instance& instance);
/// The live instances of a class and its subclasses, oldest first.
std::vector<const Instance*> instances_named(const Game& game, std::string_view name);

/// Where a point of an instance lies in the screen-space layer.
Point on_screen(const Game& game, const Instance& instance, Point point);
/// The same for a box, such as its hit box.
Box box_on_screen(const Game& game, const Instance& instance, const Box& box);
/// The middle of the frontmost text that reads so; a line break may be given as a blank.
std::optional<Point> find_text(const Game& game, std::string_view text);
/// The pointing hands of the last frame, room hands and the screen hand alike: each fingertip and turn.
std::vector<engine::ShownPicture> shown_hands(const Game& game);

}  // namespace pemma::drive
