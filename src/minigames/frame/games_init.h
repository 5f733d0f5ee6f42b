#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "assets/minigames/frame.h"
#include "characters/requests.h"
#include "core/object.h"
#include "core/place.h"
#include "minigames/frame/gauges.h"
#include "progression/challenges.h"
#include "ui/hud/minigame_bars.h"

namespace pemma {

/// What the frame must know of a game. Each game keeps its own, as a constant.
struct MiniGameRules {
  struct Prize {
    Trophy trophy;
    int stage;               ///< that wins it
    std::string_view event;  ///< reported when it is won
  };

  MiniGame id;
  std::string_view event{};         ///< reported at the start of each play, if there is one
  Request request;                  ///< the wish of the child's that a finished game meets
  double full_time;                 ///< in frames
  double experience;                ///< the weight of each stage reached
  std::optional<Prize> prize{};     ///< a game without one has no leaderboard either
  int streak = 0;                   ///< so many right goals in a row earn praise
  std::span<const Sound> praise{};  ///< to choose from; the general praise when empty
};

/// The frame of every mini game: the stage, score, coins, timer and play clock of one play, and its end. A game
/// derives from it, and its room holds exactly one.
class o_games_init : public Object, public MiniGameGauges, public HasGameLevel {
 public:
  void created() final;
  void update() final;

  /// By default the top bar shows `timer` and `progress`.
  Reading gauges() const override;
  int game_level() const final { return level; }

  /// Coins won in this play. They reach the purse on the result panel, or when the room is left.
  void sc_games_add_coins(int coins);
  /// The score never falls below 0.
  void add_score(int points);
  /// Raises the stage, with its jingle.
  void next_stage();

  /// Counts a right goal, and praises a streak that is long and old enough.
  void sc_games_check_amazing_sound();
  void sc_games_reset_continuous_goals();

  /// Keeps the best score and opens the result panel, once. The frame calls it when the shown time has run out.
  void sc_gameover();

  const MiniGameRules rules;
  GameTimer timer;
  StageProgress progress;
  int level = 1;
  int stars = 0;
  int game_score = 0;
  int seconds_played = 0;
  int continuous_right_goals = 0;
  bool game_started = false;  ///< the play clock runs from the first play action

 protected:
  o_games_init(Game& owner, const MiniGameRules& game_rules);

  /// Creates the game's objects and its back button. Queries find the frame by now.
  virtual void set_up() = 0;
  /// One unpaused frame of the game's own rules, which include running and easing the timer.
  virtual void run_rules() = 0;

 private:
  void run_play_clock();

  double time_count_ = 0;
  double continuous_right_goals_steps_ = 0;
};

inline constexpr std::array short_praises{sd_fantastic_work, sd_you_are_right, sd_going_great, sd_good_job};
inline constexpr std::array slip_lines{sd_try_again, sd_oops};
/// Says one of some lines, and cuts off any of them that is still being said.
void say_one_of(Game& game, std::span<const Sound> lines);

/// A room for a game, with the frame's pictures, result panel and payout. The caller adds its scenery.
Place mini_game_place(Folder own_folder, Room back_to, Place::Step set_up);

template <class Frame>
Place mini_game_place(Folder own_folder, Room back_to = Room::park) {
  return mini_game_place(own_folder, back_to, [](Game& game) { game.create<Frame>(); });
}

}  // namespace pemma
