#include "minigames/icecream/icecream.h"

#include "assets/minigames/icecream.h"
#include "assets/sounds.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "core/energy.h"
#include "core/save.h"
#include "flow/sound.h"
#include "minigames/frame/games_init.h"
#include "minigames/icecream/button.h"
#include "minigames/icecream/customer.h"
#include "minigames/icecream/stand.h"
#include "render/scenery.h"
#include "tutorial/narrator.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

constexpr MiniGameRules icecream_rules{.id = game_icecream,
                                       .event = "Played 'Icecream' mini game",
                                       .request = request_icecream_game,
                                       .full_time = 900,
                                       .experience = 0.55,
                                       .prize = {{trophy_icecream, 15, "Earned achievement for Icecream"}}};

constexpr int score_per_piece = 10;
constexpr double frames_per_mistake = 45;
constexpr double serving_frames = 100;
constexpr double hurry_per_stage = 0.4 / 12;  ///< frames lost in every update, however long it is

/// Build the ice cream that the child orders, piece by piece; every order is taller than the last.
class o_icecream_game : public o_games_init {
 public:
  explicit o_icecream_game(Game& owner) : o_games_init(owner, icecream_rules) {}

 private:
  void set_up() override {
    customer_ = game.create<o_icecream_pemma>();
    fill_counter(game);
    stand_ = game.create<o_icecream_gui_stand>();
    next_order();
    if (record._tutorial_request_icecream && !record._tutorial_initial_icecream) sc_create_tutorial(game, tut_icecream);
    if (!record._tutorial_part2_park) return;
    // In the 4:3 layout the holder stands in the button's usual corner, so it goes up into the empty sky under the
    // pause button, clear of the bunting, the tent and the Ferris wheel.
    const Point under_pause = Point{178, 427} * factor;
    // Elsewhere a little to the left, so that no tap reaches both it and the holder.
    const Point beside_holder = back_button_spot - Point{12 * factor, 0};
    game.create<o_gui_exit>(game.narrow() ? under_pause : beside_holder);
  }

  void run_rules() override {
    stand_->shows_order = customer_->arrived();
    if (serving_.ran_out(game)) next_order();
    if (Usc_clicked(game) && !blocked(game, TapGate::narrator | TapGate::dialog)) take_tap(game.input.pointer);
    sc_icecream_tutorial_check_order();
    if (progress.completed(game)) serve();
    if (clock_runs()) {
      timer.run(game);
      timer.take(level * hurry_per_stage);
    }
    timer.ease(game, timer.lag() <= 1 ? 1 : 5);
  }

  /// The first order waits for its container.
  bool clock_runs() const { return !serving_.running() && (level > 1 || stand_->placed() > 0); }

  void next_order() {
    stand_->take_order(sc_icecream_new_order(game.random, level));
    progress.goal = static_cast<int>(stand_->order().size());
  }

  /// During the first order, the ingredient that comes next pulses.
  void sc_icecream_tutorial_check_order() {
    const bool guiding = level == 1 && customer_->arrived();
    if (guiding) guidance_.update(game);
    stand_->tutorial_alpha = guiding ? guidance_.value : 0;
    for (auto& button : game.each<o_icecream_gui>())
      button.tutorial_alpha = button.kind == stand_->next_item() ? stand_->tutorial_alpha : 0;
  }

  void take_tap(Point pointer) {
    const auto wanted = stand_->next_item();
    if (!wanted) return;
    if (stand_->is_near(pointer)) begin();
    for (auto& button : game.each<o_icecream_gui>()) {
      if (!button.is_near(pointer)) continue;
      begin();
      if (button.kind == wanted) return sc_icecream_correct_choice(button);
      if (clock_runs() && timer.left > 0) return sc_icecream_wrong_choice(button);
      // Before the first container she says no all the same, so that a child learns which one she wants.
      if (awaits_first_container()) return refuse(button);
    }
  }

  void begin() {
    game_started = true;
    // Her very first game takes her last energy, so that the tutorial can go on to bed.
    if (!record._tutorial_initial_icecream) record._energy_amount = 1;
    mark_done(game, record._tutorial_initial_icecream);
    sc_enable_energy_drain(game);
  }

  void sc_icecream_correct_choice(o_icecream_gui& button) {
    sc_play_sound(game, sd_click);
    sc_games_add_coins(1);
    add_score(score_per_piece);
    customer_->approve();
    button.flash(false);
    stand_->place_next_item();
    ++progress.done;
    guidance_ = unlit;
  }

  bool awaits_first_container() const { return level == 1 && stand_->placed() == 0 && customer_->arrived(); }

  void refuse(o_icecream_gui& button) {
    sc_play_sound(game, sd_gui_error);
    customer_->refuse();
    button.flash(true);
  }

  void sc_icecream_wrong_choice(o_icecream_gui& button) {
    refuse(button);
    timer.take(frames_per_mistake);
  }

  void serve() {
    timer.refill();
    next_stage();
    serving_.start(serving_frames);
    customer_->clap(serving_frames);
    for (auto& piece : game.each<o_icecream_object>()) piece.serve(serving_frames);
  }

  static constexpr Pulse unlit{.low = 0.1, .high = 0.8, .rate = 0.05, .value = 0};

  Handle<o_icecream_pemma> customer_;
  Handle<o_icecream_gui_stand> stand_;
  Countdown serving_;
  Pulse guidance_ = unlit;
};

void draw_customer_and_stall(Game& game, Canvas& canvas) {
  draw_weather(game, canvas);
  if (const auto* customer = game.first<o_icecream_pemma>()) customer->draw_behind_stall(canvas);
  draw_backdrop(game, canvas, b_icecream_stall);
}

}  // namespace

Place icecream_place() {
  Place place = mini_game_place<o_icecream_game>(folder_minigames_icecream);
  place.voices.assign(customer_lines.begin(), customer_lines.end());
  place.behind_backdrop = sky_band<550>;
  place.backdrop = whole_picture<b_icecream>;
  place.over_backdrop = draw_customer_and_stall;
  return place;
}

}  // namespace pemma
