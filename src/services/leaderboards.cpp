/*
 * Passes scores, trophies and requests for their lists to the platform's game service, under
 * identifiers read from the settings. An empty identifier means that a game has none, and the
 * posting functions then send nothing.
 */
#include "services/leaderboards.h"

#include <array>

#include "core/game.h"
#include "core/services.h"

namespace pemma {
namespace {

std::string identifier(const Game& game, std::string_view prefix, MiniGame mini_game) {
  // Indexed by the value of MiniGame, so the order must follow that enum. Index 0 with the prefix
  // "trophy_" reads the key "trophy_swing".
  constexpr std::array names{"swing", "balloons", "icecream", "basketball", "cards", "crane"};
  // These two have no name in the table, so they must leave before the lookup.
  if (mini_game == game_none || mini_game == game_book) return {};
  return game.settings.read_text(game.system == System::android ? "game_service_android" : "game_service",
                                 std::string(prefix) + names.at(mini_game));
}

// `show` is the service's method for the list that is wanted. Signing in does not open that list
// afterwards; the player has to ask again.
void show_or_sign_in(Game& game, void (GameService::*show)()) {
  if (game.system == System::android && !signed_in_to_game_service(game)) {
    sign_in_to_game_service(game);
  } else {
    (game.services.game_service().*show)();
  }
}

}  // namespace

bool leaderboards_reachable(const Game& game) {
  return game.services.game_service().available() && game.services.web().online();
}

void show_leaderboards(Game& game) { show_or_sign_in(game, &GameService::show_leaderboards); }
void show_achievements(Game& game) { show_or_sign_in(game, &GameService::show_achievements); }

bool signed_in_to_game_service(const Game& game) { return game.services.game_service().signed_in(); }
void sign_in_to_game_service(Game& game) { game.services.game_service().sign_in(); }

void post_achievement(Game& game, MiniGame won_in) {
  if (const std::string id = achievement_id(game, won_in); !id.empty())
    game.services.game_service().post_achievement(id);
}

void post_score(Game& game, MiniGame played, int score) {
  if (const std::string id = leaderboard_id(game, played); !id.empty())
    game.services.game_service().post_score(id, score);
}

std::string achievement_id(const Game& game, MiniGame mini_game) { return identifier(game, "trophy_", mini_game); }
std::string leaderboard_id(const Game& game, MiniGame mini_game) { return identifier(game, "scores_", mini_game); }

}  // namespace pemma
