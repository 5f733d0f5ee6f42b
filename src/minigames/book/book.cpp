/*
 * Runs a quiz of sums in which a page of ten equations is one stage. Each frame moves the clock,
 * swaps a finished page for one of the next level, then looks for a tap on an open bubble. The
 * page marks that bubble and says whether it is right, and the verdict moves score and clock up or
 * down.
 */
#include "minigames/book/book.h"

#include <algorithm>

#include "assets/rooms/house/book.h"
#include "assets/sounds.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "core/energy.h"
#include "core/needs.h"
#include "flow/sound.h"
#include "minigames/book/page.h"
#include "minigames/frame/games_init.h"
#include "render/scenery.h"
#include "services/analytics.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

constexpr MiniGameRules book_rules{.id = game_book, .request = request_math_book, .full_time = 3000, .experience = 1};

constexpr int score_if_right = 50;
constexpr int score_if_wrong = -15;
constexpr int coins_if_right = 2;
constexpr double time_if_right = 300;
constexpr double time_if_wrong = 900;
constexpr double most_time = 3600;  ///< a little more than the bar shows
constexpr int answers_per_remark = 3;

/// Pick the right one of two answers to each equation; every page is a stage.
class o_gui_book : public o_games_init {
 public:
  // The goal is set once, since the number of rows is the same on every page. The clock does not
  // wait for a first move, as it does with the cards and the crane.
  explicit o_gui_book(Game& owner) : o_games_init(owner, book_rules) {
    sc_flurry(game, "Entered 'Book' room");
    game_started = true;
    progress.goal = o_book::rows;
  }

 private:
  void set_up() override {
    game.create<o_gui_exit>(at_factor(1365, 1402));  // low enough that a tap on the last row cannot reach it
    page_ = game.create<o_book>(level);
  }

  void run_rules() override {
    // The pace grows by 0.2 a level: 0.7 at level 1, 1.5 at level 5. A lag of 150 eases by 10, but
    // one of 1 or less by 5.
    timer.run(game, 0.5 + level / 5.0);
    timer.ease(game, timer.lag() <= 1 ? 5 : timer.lag() / 15);
    if (progress.completed(game)) {
      next_stage();
      // The old page goes first, because its end destroys all bubbles in the game and would take
      // the new page's too.
      page_->destroy();
      page_ = game.create<o_book>(level);
    }
    if (auto* bubble = tapped_bubble()) answer_with(*bubble);
    if (timer.ran_out()) sc_set_refresh_stats(game, Item::math_mini_game);
  }

  o_book_choice_mask* tapped_bubble() const {
    if (!Usc_clicked(game) || blocked(game, TapGate::curtain | TapGate::dialog)) return nullptr;
    for (auto& bubble : game.each<o_book_choice_mask>())
      if (bubble.mark == o_book_choice_mask::Mark::open && bubble.is_near(game.input.pointer)) return &bubble;
    return nullptr;
  }

  void answer_with(o_book_choice_mask& bubble) {
    sc_enable_energy_drain(game);
    // Right and wrong answers both count, so ten answers end the page however many were right.
    ++progress.done;
    if (page_->choose(bubble)) {
      reward();
    } else {
      penalise();
    }
  }

  void reward() {
    add_score(score_if_right);
    sc_games_add_coins(coins_if_right);
    // With 3400 left, a right answer gives 3600 and not 3700.
    timer.left = std::min(timer.left + time_if_right, most_time);
    sc_play_sound(game, sd_coin_collect);
    if (game.random.one_in(answers_per_remark)) say_one_of(game, short_praises);
  }

  void penalise() {
    add_score(score_if_wrong);
    timer.take(time_if_wrong);
    if (timer.left <= 0) timer.empty();
    sc_play_sound(game, sd_gui_error);
    if (game.random.one_in(answers_per_remark)) say_one_of(game, slip_lines);
  }

  Handle<o_book> page_;
};

void draw_study(Game& game, Canvas& canvas) {
  constexpr int books_per_shelf = 8;
  draw_backdrop(game, canvas, b_book);
  // The count runs on across both shelves, so the second one starts at frame 8.
  int spine = 0;
  for (const double shelf_x : {41, 1641})
    for (int book = 0; book < books_per_shelf; ++book)
      canvas.draw(s_gui_books, game.at_design(shelf_x + 34 * book, 330), {.frame = spine++});
}

}  // namespace

Place book_place() {
  Place place = mini_game_place<o_gui_book>(folder_rooms_house_book, Room::bedroom);
  place.backdrop = draw_study;
  return place;
}

}  // namespace pemma
