#pragma once

#include "minigames/frame/gameover.h"
#include "minigames/frame/games_init.h"
#include "support/player.h"

namespace pemma {

inline const DriverOptions narrow_display{.display = {1440, 1080}};

/// A player in a mini game's room.
class Contestant : public Player {
 public:
  using Player::Player;

  o_games_init& play() { return *game().first<o_games_init>(); }
  bool over() { return game().exists<o_gameover>(); }
  void until_over() {
    until([&] { return over(); });
  }

  /// Makes moves until the stage is reached or the game is lost, and then lets the time run out.
  void play_to_stage(int stage, const std::function<void()>& move) {
    constexpr int most_moves = 50000;
    for (int moves = 0; play().level < stage && !over(); ++moves) {
      ASSERT_LT(moves, most_moves) << "stuck at stage " << play().level << " with " << play().stars << " coins";
      move();
    }
    until_over();
    wait(2);
  }
};

}  // namespace pemma
