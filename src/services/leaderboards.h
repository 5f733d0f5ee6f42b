#pragma once

#include <string>

#include "core/record/record.h"

namespace pemma {

/// The platform has a game service, and the network is up.
bool leaderboards_reachable(const Game& game);
/// Opens the service's leaderboards or, on Android while the player is signed out, its sign-in.
void show_leaderboards(Game& game);
/// The same for its achievements.
void show_achievements(Game& game);

bool signed_in_to_game_service(const Game& game);
void sign_in_to_game_service(Game& game);

// The book has neither a trophy nor a leaderboard, so nothing is posted for it.
void post_achievement(Game& game, MiniGame won_in);
void post_score(Game& game, MiniGame played, int score);

/// What the game service calls a game's trophy and its leaderboard; empty where there is none.
std::string achievement_id(const Game& game, MiniGame mini_game);
std::string leaderboard_id(const Game& game, MiniGame mini_game);

}  // namespace pemma
