/*
 * Runs a memory game in which a board of cards is one stage. Each frame deals another card when it
 * is due, replaces a finished board, pays the pairs whose wait is over, turns a tapped card and
 * then moves the clock. A pair is matched at once but counted later through matches_, so the next
 * cards can be turned while it waits. The cards are objects of the game; cards_ only points at
 * them and is replaced with every deal.
 */
#include "minigames/cards/cards.h"

#include <algorithm>

#include "assets/minigames/cards.h"
#include "core/energy.h"
#include "core/quality.h"
#include "core/save.h"
#include "flow/sound.h"
#include "minigames/cards/deal.h"
#include "minigames/cards/tile.h"
#include "minigames/frame/games_init.h"
#include "minigames/frame/star_burst.h"
#include "render/scenery.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

constexpr MiniGameRules card_rules{.id = game_cards,
                                   .event = "Played 'Cards' mini game",
                                   .request = request_cards,
                                   .full_time = 3600,
                                   .experience = 1,
                                   .prize = {{trophy_cards, 10, "Earned achievement for Cards"}},
                                   .streak = 3,
                                   .praise = short_praises};

constexpr int score_per_pair = 100;
constexpr int coins_per_pair = 4;
constexpr double frames_per_dealt_card = 3;
// A turn goes from 1 to -1 by 0.15 a frame, which is about 14 frames, so a pair pays just after
// its second card lies face up.
constexpr double frames_until_counted = 15;
constexpr int streak_worth_a_sigh = 2;

/// Find the pairs among the cards; every deal is larger than the last.
class o_cards_game : public o_games_init {
 public:
  explicit o_cards_game(Game& owner) : o_games_init(owner, card_rules) {}

 private:
  /// A pair that is found, and pays once its second card has turned.
  struct Match {
    std::array<Point, 2> spots;
    Countdown until_counted{frames_until_counted};
  };

  void set_up() override {
    stars_ = game.create<o_star_burst>(o_star_burst::Pace::steady);
    sc_initialise_cards();
    if (record._tutorial_request_bedroom2) game.create<o_gui_exit>();
  }

  void run_rules() override {
    // The size test comes first, so nothing is indexed once all cards are dealt. A board of 12
    // takes about 36 frames.
    if (dealt_ < cards_.size() && every(game, extra_step_, frames_per_dealt_card)) cards_[dealt_++]->deal();
    if (progress.completed(game)) {
      next_stage();
      sc_initialise_cards();
    }
    count_matches();
    for (o_tile* card : cards_)
      if (card->tapped() && sc_can_show_card()) turn(*card);
    if (game_started) timer.run(game);
    timer.ease(game, 1);
  }

  void sc_initialise_cards() {
    // Old cards go first, since destroy_all would take the new ones too. The pointers in cards_
    // are stale from here until the next line replaces them.
    game.destroy_all<o_tile>();
    cards_ = lay_out_cards(game, level);
    dealt_ = 0;
    progress.goal = static_cast<int>(cards_.size() / 2);
    timer.refill();
  }

  // Paired cards do not count, so they never hold up a turn. A mismatched card counts until its
  // wait ends and it is face down again.
  static bool lies_open(const o_tile* card) { return card->state == o_tile::State::face_up; }
  /// A third card waits until the two open ones have turned back.
  bool sc_can_show_card() const { return std::ranges::count_if(cards_, lies_open) < 2; }

  void turn(o_tile& card) {
    // Searched before the turn, or the card could find itself as the open one.
    const auto first = std::ranges::find_if(cards_, lies_open);
    card.turn_up();
    if (!game_started) begin();
    if (first != cards_.end()) sc_check_cards(**first, card);
  }

  void sc_check_cards(o_tile& first, o_tile& second) {
    if (first.index == second.index) {
      match(first, second);
    } else {
      mismatch(first, second);
    }
  }

  void begin() {
    game_started = true;
    sc_enable_energy_drain(game);
    if (record._tutorial_request_park) mark_done(game, record._tutorial_played_balloon);
  }

  void match(o_tile& first, o_tile& second) {
    first.state = second.state = o_tile::State::paired;
    matches_.push_back({{first.pos, second.pos}});
    add_score(score_per_pair);
    // The waiting pairs include this one: with a goal of 6, 4 paid and 2 waiting, the board is
    // solved and the clock refills now instead of after the wait.
    if (progress.done + std::ssize(matches_) >= progress.goal) timer.refill();
    sc_games_check_amazing_sound();
  }

  void mismatch(o_tile& first, o_tile& second) {
    first.hide_soon();
    second.hide_soon();
    // The streak is read before the reset.
    if (continuous_right_goals >= streak_worth_a_sigh) say_one_of(game, slip_lines);
    sc_games_reset_continuous_goals();
  }

  void count_matches() {
    for (Match& found : matches_) {
      if (!found.until_counted.ran_out(game)) continue;
      sc_play_sound(game, sd_coin_collect);
      for (const Point spot : found.spots) stars_->burst(spot, thinned(game, 36));
      ++progress.done;
      sc_games_add_coins(coins_per_pair);
    }
    // Erased after the loop, since erasing inside it would upset the iteration. A pair goes in the
    // same call that pays it, so it pays once.
    std::erase_if(matches_, [](const Match& found) { return !found.until_counted.running(); });
  }

  std::vector<o_tile*> cards_;
  std::size_t dealt_ = 0;
  double extra_step_ = 0;
  std::vector<Match> matches_;
  Handle<o_star_burst> stars_;
};

void draw_picnic_cloth(Game& game, Canvas& canvas) {
  draw_backdrop(game, canvas, b_cards);
  draw_backdrop(game, canvas, b_cards_screen);
}

}  // namespace

Place cards_place() {
  Place place = mini_game_place<o_cards_game>(folder_minigames_cards);
  place.backdrop = draw_picnic_cloth;
  return place;
}

}  // namespace pemma
