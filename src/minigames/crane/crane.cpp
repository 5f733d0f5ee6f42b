/*
 * Runs a claw machine in which each toy lifted is one stage. The buttons steer and drop the crane
 * themselves; the rules notice that it has left the top, then run it each frame and act on its
 * events. When the fingers close, grab tries to hook the toy, and at the top deliver pays for it
 * and puts out the next. The toy in play is prize_, and whether it is hooked drives both the clock
 * and the gauges.
 */
#include "minigames/crane/crane.h"

#include <algorithm>

#include "assets/minigames/crane.h"
#include "core/energy.h"
#include "minigames/crane/buttons.h"
#include "minigames/crane/claw.h"
#include "minigames/crane/toys.h"
#include "minigames/frame/games_init.h"
#include "render/scenery.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

constexpr std::array streak_praise{sd_awesome};

constexpr MiniGameRules crane_rules{.id = game_crane,
                                    .event = "Played 'Crane' mini game",
                                    .request = request_crane,
                                    .full_time = 720,
                                    .experience = 0.7,
                                    .prize = {{trophy_crane, 12, "Earned achievement for Crane"}},
                                    .streak = 4,
                                    .praise = streak_praise};

constexpr int score_per_toy = 500;
constexpr int coins_per_toy = 4;
constexpr double grab_reach = 4;
constexpr double dimmed = o_crane_pile::dimmed;

/// Steer the claw over the glowing toy and lift it; every toy is a stage.
class o_crane_game : public o_games_init {
 public:
  explicit o_crane_game(Game& owner) : o_games_init(owner, crane_rules) {}

  Reading gauges() const override {
    Reading reading = o_games_init::gauges();
    // The gauge is empty without a hooked toy, and half full when one is at half height.
    reading.fill = reading.flash = hooked() ? crane_->lift() : 0;
    return reading;
  }

 private:
  void set_up() override {
    // The crane comes first because the buttons keep a reference to it.
    crane_ = game.create<o_crane>();
    prize_ = game.create<o_crane_toys>(level);
    for (const auto row : {o_crane_pile::Row::back, o_crane_pile::Row::front})
      game.create<o_crane_pile>(row).alpha = dimmed;
    for (const int side : {-1, 1}) game.create<o_crane_button_move>(*crane_, side);
    game.create<o_crane_button_drop>(*crane_);
    game.create<o_gui_exit>();
  }

  void run_rules() override {
    // Steering does not start the game; the first dive does. After that this test no longer stops
    // the rules, even at the top.
    if (!game_started && crane_->at_top()) return;
    if (!game_started) sc_enable_energy_drain(game);
    game_started = true;

    light_pile();
    // With a full time of 720, a toy at half height adds 360 for a step of 1, so the ride up tops
    // up the clock.
    if (hooked()) timer.add(timer.full * crane_->lift() * game.step());
    const o_crane::Event event = crane_->run();
    if (event == o_crane::Event::closed) grab();
    if (event == o_crane::Event::reached_top && hooked()) deliver();

    // Level 3 runs at about 1.33, and from level 9 on the pace stays at 2.
    const double pace = std::min(1 + level / 9.0, 2.0);
    timer.run(game, pace);
    timer.ease(game, pace);
  }

  bool hooked() const { return prize_->state() == o_crane_toys::State::hooked; }

  /// The pile dims to show off each new prize, for less long at every stage.
  void light_pile() {
    const bool arriving = !hooked() && prize_->alpha < 1;
    // Restarted on each frame of the arrival, so the wait counts from when the toy is fully shown:
    // 50 at level 3, and 2 from level 8 on.
    if (arriving) fade_cooldown_.start(std::max(80 - 10 * level, 2));
    // A delivered toy that still exists keeps the pile from brightening.
    const bool may_brighten = fade_cooldown_.due(game) && game.count<o_crane_toys>() == 1;
    for (auto& row : game.each<o_crane_pile>()) {
      if (arriving) approach(row.alpha, dimmed, 0.1);
      if (may_brighten) approach(row.alpha, 1, 0.05);
    }
  }

  void grab() {
    // Only the toy in play is tested, and a miss ends the streak.
    if (!crane_->is_near(*prize_, grab_reach)) return sc_games_reset_continuous_goals();
    sc_games_check_amazing_sound();
    prize_->hook(*crane_);
  }

  void deliver() {
    prize_->deliver();
    // The stage moves on first, because the next toy is made from level.
    next_stage();
    add_score(score_per_toy);
    sc_games_add_coins(coins_per_toy);
    prize_ = game.create<o_crane_toys>(level);
  }

  Handle<o_crane> crane_;
  Handle<o_crane_toys> prize_;
  Countdown fade_cooldown_;
};

void draw_sky_beside_machine(Game& game, Canvas& canvas) {
  if (game.narrow()) return;
  sc_draw_sky(game, canvas, game.at_design(Box{0, 0, 234, 661}));
  sc_draw_sky(game, canvas, game.at_design(Box{1681, 0, 1920, 740}));
}

void draw_glass_and_canopy(Game& game, Canvas& canvas) {
  // The canopy is drawn after the glass, so it lies on top of it.
  draw_backdrop(game, canvas, b_screen);
  draw_backdrop(game, canvas, b_crane_top);
}

}  // namespace

Place crane_place() {
  Place place = mini_game_place<o_crane_game>(folder_minigames_crane);
  place.behind_backdrop = draw_sky_beside_machine;
  place.backdrop = whole_picture<b_crane>;
  place.foreground = draw_glass_and_canopy;
  return place;
}

}  // namespace pemma
