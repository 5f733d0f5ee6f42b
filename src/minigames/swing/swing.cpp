/*
 * Runs the swing game, in which the player swings the child to one coin after another while the
 * clock runs down. Each update settles the clock and the stage first, then checks whether the
 * current coin was caught or has expired. Either way place_coin puts a new one in its place, so
 * that after set_up there is a coin for the next update to test.
 */
#include "minigames/swing/swing.h"

#include "assets/minigames/swing.h"
#include "core/quality.h"
#include "flow/sound.h"
#include "minigames/frame/games_init.h"
#include "minigames/frame/star_burst.h"
#include "minigames/swing/star.h"
#include "minigames/swing/swing_main.h"
#include "render/scenery.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

constexpr MiniGameRules swing_rules{.id = game_swing,
                                    .event = "Played 'Swing' mini game",
                                    .request = request_swing,
                                    .full_time = 600,
                                    .experience = 0.1,
                                    .prize = {{trophy_swing, 10, "Earned achievement for Swing"}},
                                    .streak = 9};

constexpr int coins_per_stage = 6;
constexpr int score_per_catch = 45;
constexpr int score_per_miss = -10;
constexpr double frames_per_coin = 60;  ///< won by a catch, lost by a miss

/// Swing the child to each coin before it vanishes.
class o_swing_game : public o_games_init {
 public:
  explicit o_swing_game(Game& owner) : o_games_init(owner, swing_rules) {
    game_started = true;
    progress.goal = coins_per_stage;
  }

 private:
  using Where = o_swing_star::Where;

  void set_up() override {
    swing_ = game.create<o_swing_main>();
    place_coin(Where::anywhere);
    stars_ = game.create<o_star_burst>(o_star_burst::Pace::doubled);
    game.create<o_gui_exit>();
  }

  void run_rules() override {
    timer.run(game);
    timer.ease(game, timer.lag() <= 1 ? 1 : 5);
    // Tested before the catch below, so the coin that fills the goal ends the stage in the
    // following update.
    if (progress.completed(game)) {
      next_stage();
      // This comes after next_stage because it needs the new level: 12 coins at level 2, 18 at
      // level 3.
      progress.goal = coins_per_stage * level;
    }
    // Being near is tested first, so a coin reached in the very update in which it expires still
    // counts as caught.
    if (swing_->is_near(*coin_, 2)) {
      catch_coin();
    } else if (coin_->expired()) {
      miss_coin();
    }
  }

  void catch_coin() {
    sc_play_sound(game, sd_coin);
    timer.add(frames_per_coin);
    ++progress.done;
    add_score(score_per_catch);
    sc_games_add_coins(1);
    sc_games_check_amazing_sound();
    // The burst needs the old coin's position, so it must come before place_coin destroys that
    // coin.
    stars_->burst(coin_->pos, thinned(game, 36));
    // A positive angle means the seat is on the right, so the next coin appears on the left and
    // the child has to swing across.
    place_coin(swing_->angle > 0 ? Where::left_half : Where::right_half);
  }

  void miss_coin() {
    timer.take(frames_per_coin);
    add_score(score_per_miss);
    keep_playing(game, sd_gui_error);
    place_coin(Where::anywhere);
  }

  void place_coin(Where where) {
    // There is no coin yet on the call from set_up.
    if (coin_) coin_->destroy();
    coin_ = game.create<o_swing_star>(where);
  }

  Handle<o_swing_main> swing_;
  Handle<o_swing_star> coin_;
  Handle<o_star_burst> stars_;
};

}  // namespace

Place swing_place() {
  Place place = mini_game_place<o_swing_game>(folder_minigames_swing, Room::pool);
  place.behind_backdrop = sky_band<410>;
  place.backdrop = whole_picture<b_swing>;
  return place;
}

}  // namespace pemma
