/*
 * Runs the basketball game: one basket fills a stage, and hitting a bird ends the play. The
 * shooter sets game_started with the first throw and creates the balls; run_rules() then compares
 * each ball with the birds, the hoop and the net. score() and stun() carry the outcome to the
 * timer, the progress and the shooter. bird_hit_ is never cleared here, so no later basket can
 * give time back.
 */
#include "minigames/basketball/basketball.h"

#include "assets/minigames/basketball.h"
#include "flow/sound.h"
#include "minigames/basketball/ball.h"
#include "minigames/basketball/bird.h"
#include "minigames/basketball/hoop.h"
#include "minigames/basketball/praise.h"
#include "minigames/basketball/shooter.h"
#include "minigames/frame/games_init.h"
#include "render/scenery.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

constexpr std::array streak_praise{sd_we_goaled};
constexpr std::array apologies{sd_oh_no, sd_oops2};

constexpr MiniGameRules basketball_rules{.id = game_basketball,
                                         .event = "Played 'Basketball' mini game",
                                         .request = request_basketball,
                                         .full_time = 780,
                                         .experience = 0.5,
                                         .prize = {{trophy_basketball, 11, "Earned achievement for Basketball"}},
                                         .streak = 3,
                                         .praise = streak_praise};

constexpr int score_per_basket = 100;
constexpr int coins_per_basket = 4;
constexpr int first_bird_stage = 4;
constexpr int second_bird_stage = 9;

/// Throw while the marker is high, and mind the birds; every basket is a stage.
class o_basketball_game : public o_games_init {
 public:
  explicit o_basketball_game(Game& owner) : o_games_init(owner, basketball_rules) {}

 private:
  void set_up() override {
    hoop_ = game.create<o_basketball_table>();
    // She gets the game itself, as she starts it and resets its streak on a miss.
    shooter_ = game.create<o_basketball_pemma>(*this);
    net_ = game.create<o_score_mask>();
    game.create<o_gui_exit>();
  }

  void run_rules() override {
    if (!game_started) return;
    // Balls are watched before progress is tested, so a basket counts in the frame in which it
    // falls.
    for (auto& ball : game.each<o_basketball>()) watch(ball);
    if (progress.completed(game, 0.025)) next_stage();
    timer.run(game);
    // After a hit the whole remaining time is lost at once, so the shown time may catch up faster.
    const double catching_up = bird_hit_ ? 50 : 20;
    timer.ease(game, timer.lag() <= 1 ? 1 : catching_up);
  }

  void watch(o_basketball& ball) {
    // A bird can be hit only until the ball has passed it, and a stunned bird stops no more balls.
    for (auto& bird : game.each<o_basketball_bird>())
      if (!bird.dead && ball.pos.x <= bird.pos.x && ball.is_near(bird, 2)) stun(bird, ball);
    // Must come after the birds: stop() makes on_target() false, so a ball that has just hit one
    // cannot score below.
    if (!ball.on_target()) return;
    // The ball stays near the hoop for several frames; points lets it score only once.
    if (!ball.points && ball.is_near(*hoop_, 2)) score(ball);
    // For the same reason the word of praise is made only if none is on screen.
    if (ball.is_near(*net_, 2 * factor) && !game.exists<o_basketball_score>()) game.create<o_basketball_score>();
  }

  void score(o_basketball& ball) {
    ball.points = true;
    add_score(score_per_basket);
    sc_games_add_coins(coins_per_basket);
    sc_games_check_amazing_sound();
    shooter_->hurry_aim();
    ++progress.done;
    // A ball already in the air may still score after another has hit a bird, but must not refill
    // the time that stun() took.
    if (!bird_hit_) timer.refill();
    // next_stage() has not run yet, so the level is still that of this throw: the birds join on
    // the baskets of stages 4 and 9.
    if (level == first_bird_stage || level == second_bird_stage) game.create<o_basketball_bird>();
  }

  void stun(o_basketball_bird& bird, o_basketball& ball) {
    bird.dead = bird_hit_ = true;
    ball.stop();
    sc_play_sound(game, sd_basketball_bird_hit);
    say_one_of(game, apologies);
    shooter_->regret_bird();
    timer.left = 0;
  }

  Handle<o_basketball_table> hoop_;
  Handle<o_basketball_pemma> shooter_;
  Handle<o_score_mask> net_;
  bool bird_hit_ = false;
};

}  // namespace

Place basketball_place() {
  Place place = mini_game_place<o_basketball_game>(folder_minigames_basketball);
  place.voices.insert(place.voices.end(), apologies.begin(), apologies.end());
  // The result panel opens a moment after a bird is hit, and must not cut her apology short.
  place.lasting_sounds = {sd_basketball_bird_hit, sd_oh_no, sd_oops2};
  place.behind_backdrop = sky_band<585>;
  place.backdrop = whole_picture<b_basketball>;
  return place;
}

}  // namespace pemma
