/*
 * Runs the balloon game as both its rules and the referee of its balloons. The balloon made in
 * set_up() starts play through begin(), and until then run_rules() does nothing. From then on each
 * frame offers the tap to one balloon, lets release_ send new ones and takes the time gone by.
 * Balloons report back through good_pop() and slip(), which change time and progress; run_rules()
 * then sees a full progress and opens the next stage.
 */
#include "minigames/balloons/balloons.h"

#include <algorithm>

#include "assets/minigames/balloons.h"
#include "core/energy.h"
#include "flow/sound.h"
#include "minigames/balloons/clouds.h"
#include "minigames/balloons/release.h"
#include "minigames/frame/games_init.h"
#include "minigames/frame/star_burst.h"
#include "render/scenery.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

constexpr MiniGameRules balloon_rules{.id = game_balloons,
                                      .event = "Played 'Balloons' mini game",
                                      .request = request_balloons_game,
                                      .full_time = 900,
                                      .experience = 0.9,
                                      .prize = {{trophy_balloons, 12, "Earned achievement for Balloons"}},
                                      .streak = 7};

constexpr int pops_per_stage = 5;
constexpr int score_per_pop = 50;
constexpr int coins_per_pop = 2;
constexpr double frames_per_pop = 120;
constexpr int seconds_per_slip = 10;

/// Pop the coloured balloons before they get away, and leave the black ones alone.
class o_balloons_game : public o_games_init, private BalloonReferee {
 public:
  explicit o_balloons_game(Game& owner) : o_games_init(owner, balloon_rules) { progress.goal = pops_per_stage; }

 private:
  void set_up() override {
    stars_ = game.create<o_star_burst>(o_star_burst::Pace::doubled, 0.5);
    // BalloonReferee is a private base, so the conversion must be made here, inside the class;
    // game.create() could not make it.
    game.create<o_balloons_init>(static_cast<BalloonReferee&>(*this));
    create_balloon_clouds(game);
    game.create<o_gui_exit>();
  }

  void run_rules() override {
    if (!game_started) return;
    // Only the balloon nearest to the pointer is asked, so one tap cannot set off two that
    // overlap.
    if (auto* nearest = game.nearest<o_balloon>(game.input.pointer)) nearest->answer_tap();
    release_.update(level);
    timer.take(game.global.dt);
    // Both branches give 4 at a lag of 60, so the pace does not jump there; a lag of 150 gives 10.
    timer.ease(game, timer.lag() <= 60 ? 4 : timer.lag() / 15);
    if (!progress.completed(game)) return;
    next_stage();
    // Must follow next_stage(), as it reads the new level: level 3 asks for 15 pops.
    progress.goal = pops_per_stage * level;
  }

  void begin() override {
    game_started = true;
    sc_enable_energy_drain(game);
  }

  void good_pop(Point at) override {
    ++record.balloons_burst;
    sc_balloon_create_plus_text(game, at, coins_per_pop);
    add_score(score_per_pop);
    sc_games_check_amazing_sound();
    sc_games_add_coins(coins_per_pop);
    timer.add(frames_per_pop);
    // Pops beyond the goal are not carried over to the next stage.
    progress.done = std::min(progress.done + 1, progress.goal);
    stars_->burst(at, 12);
  }

  void slip(Point at, Edge edge) override {
    constexpr double penalty = seconds_per_slip * Global::fs;
    sc_balloon_create_minus_text(game, at, seconds_per_slip, edge);
    if (edge == Edge::none) {
      sc_play_sound(game, sd_gui_error);
    } else {
      keep_playing(game, sd_gui_error);
    }
    sc_games_reset_continuous_goals();
    // A shown time that is still above the real one drops to it first, so that only the penalty is
    // left to run down on screen.
    timer.shown = std::min(timer.shown, timer.left);
    if (timer.left < penalty) timer.empty();
    timer.take(penalty);
  }

  BalloonRelease release_{game, *this};
  Handle<o_star_burst> stars_;
};

}  // namespace

Place balloons_place() {
  Place place = mini_game_place<o_balloons_game>(folder_minigames_balloons);
  place.behind_backdrop = sky_band<1080>;
  place.backdrop = whole_picture<b_balloons>;
  return place;
}

}  // namespace pemma
