#pragma once

#include "core/basics.h"

namespace pemma {

/// The side of the screen by which a balloon has left, and from which its penalty slides in.
enum class Edge { none, left, right, top };

void sc_balloon_create_plus_text(Game& game, Point at, int coins);
void sc_balloon_create_minus_text(Game& game, Point at, int seconds, Edge from);

}  // namespace pemma
