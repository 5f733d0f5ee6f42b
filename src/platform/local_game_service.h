#pragma once

#include "core/services.h"
#include "engine/storage/storage.h"

namespace platform {

/// A game service with one player, which keeps her posts in a file and has the game show them.
class LocalGameService : public pemma::GameService {
 public:
  LocalGameService(engine::Storage& storage, std::optional<pemma::ScreenRequest>& request);

  bool available() const override { return true; }
  bool signed_in() const override { return signed_in_; }
  void sign_in() override { signed_in_ = true; }
  void post_achievement(std::string_view achievement) override;
  void post_score(std::string_view leaderboard, int score) override;
  void show_leaderboards() override { request_ = {pemma::ScreenRequest::leaderboards, standings_}; }
  void show_achievements() override { request_ = {pemma::ScreenRequest::achievements, standings_}; }

 private:
  void store() const;

  engine::Storage& storage_;
  std::optional<pemma::ScreenRequest>& request_;
  pemma::Standings standings_;
  bool signed_in_ = false;
};

}  // namespace platform
