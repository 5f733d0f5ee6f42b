#pragma once

#include "core/basics.h"

namespace pemma {

/// The platform has a game service, and the network is up.
bool leaderboards_reachable(const Game& game);
/// Opens the service's leaderboards or, on Android while the player is signed out, its sign-in.
void show_leaderboards(Game& game);

}  // namespace pemma
