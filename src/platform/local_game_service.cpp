/*
 * Reads the standings from their file once, at construction, and writes the whole file anew after
 * a post that changes them. A post that changes nothing costs no write.
 */
#include "platform/local_game_service.h"

#include <iomanip>

#include "platform/own_files.h"

namespace platform {
namespace {

constexpr std::string_view file_name = "standings.txt";

}  // namespace

LocalGameService::LocalGameService(engine::Storage& storage, std::optional<pemma::ScreenRequest>& request)
    : storage_(storage), request_(request) {
  std::istringstream file = read_or_empty(storage, file_name);
  // Quoting on both sides lets an id hold spaces or quotes: score "level one" 120 reads back as
  // one id and 120. A score that is no number ends the loop, and what was read before it stays.
  for (std::string kind, id; file >> kind >> std::quoted(id);) {
    if (kind == "achievement") standings_.achievements.insert(id);
    if (int score = 0; kind == "score" && file >> score) standings_.raise(id, score);
  }
}

void LocalGameService::post_achievement(std::string_view achievement) {
  if (standings_.achievements.emplace(achievement).second) store();
}

void LocalGameService::post_score(std::string_view leaderboard, int score) {
  if (standings_.raise(leaderboard, score)) store();
}

void LocalGameService::store() const {
  std::ostringstream file;
  for (const std::string& id : standings_.achievements) file << "achievement " << std::quoted(id) << '\n';
  for (const auto& [id, score] : standings_.best_scores) file << "score " << std::quoted(id) << ' ' << score << '\n';
  storage_.write(file_name, file.str());
}

}  // namespace platform
