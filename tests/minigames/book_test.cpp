/*
 * Plays the book of sums by tapping answer bubbles and checks scoring, mistakes, the clock, the
 * needs refilled afterwards and the sums themselves. The helpers read the correct result from the
 * book and look for a bubble in the same row that does or does not show it. Filling in every row
 * turns the page and raises the level, while a fourth mistake ends the game. The last test leaves
 * the screen out and calls the generator directly.
 */
#include "minigames/book/page.h"
#include "minigames/contestant.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

void answer(Contestant& player, int row, bool rightly) {
  const int result = player.game().first<o_book>()->test.at(row).result;
  // The two comparisons pick the bubble: with rightly true it has to show the result, with false
  // it must show something else. If no bubble fits, nothing is tapped.
  for (const auto& bubble : player.game().each<o_book_choice_mask>())
    if (bubble.row == row && (bubble.answer == result) == rightly) return player.tap(bubble.box().centre());
}

void fill_in_the_page(Contestant& player) {
  // The level is noted before answering, because the last answer is what makes it rise.
  const int stage = player.play().level;
  for (int row = 0; row < o_book::rows; ++row) answer(player, row, true);
  player.until([&] { return player.play().level > stage; }, 200);
}

TEST(Book, RightAnswersScoreUntilTheTimeRunsOut) {
  for (const DriverOptions& options : {DriverOptions{}, narrow_display}) {
    Contestant player(Room::book, "set stats_pemma energy 20", options);
    player.play_to_stage(6, [&] { fill_in_the_page(player); });
    EXPECT_EQ(player.saved("scores", "game6"), 50 * 50);
    EXPECT_EQ(player.play().stars, 50 * 2);
    EXPECT_EQ(player.late_loads(), 0);
    player.run("wait 45\ntap o_gameover_exit");
    player.until([&] { return player.game().room() == Room::bedroom; });
    EXPECT_EQ(player.record()._energy_amount, 19);
  }
}

TEST(Book, NoTapReachesBothAnAnswerAndTheBackButton) {
  Contestant player(Room::book);
  const Box back = player.game().first<o_gui_exit>()->box();
  for (const auto& bubble : player.game().each<o_book_choice_mask>()) EXPECT_GT(distance(back, bubble.box()), 4);
}

TEST(Book, AnOnlookerScoresNothing) {
  Contestant player(Room::book);
  player.until_over();
  EXPECT_NEAR(player.play().seconds_played, 71, 1);
  EXPECT_EQ(player.play().game_score, 0);
  EXPECT_FALSE(player.record().can_drain_energy);
}

TEST(Book, AnEquationTakesOneAnswerAndFourWrongOnesEndTheGame) {
  Contestant player(Room::book);
  answer(player, 0, false);
  // The row was already answered wrongly, so neither the right answer nor another wrong one may
  // count: one is done and the score stays 0. The three rows below then bring the mistakes to
  // four.
  answer(player, 0, true);
  answer(player, 0, false);
  EXPECT_EQ(player.play().progress.done, 1);
  EXPECT_EQ(player.play().game_score, 0);
  for (const int row : {1, 2, 3}) {
    EXPECT_FALSE(player.over());
    answer(player, row, false);
  }
  EXPECT_TRUE(player.over());
}

TEST(Book, AFinishedGameRefillsEveryNeedOnce) {
  constexpr std::array needs{need_hygiene, need_hunger, need_environment, need_fun, need_tiredness};
  Contestant player(Room::book);
  for (const Need need : needs) player.record()._mood[need].level = 0.1;
  for (const int row : {0, 1, 2, 3}) answer(player, row, false);
  player.run("wait 45\ntap o_gameover_exit\nuntil room 17\nwait 55");
  for (const Need need : needs) {
    // The needs start at 0.1 and have to be nearly full; the tolerance leaves room for what they
    // lose again during the wait.
    EXPECT_NEAR(player.record()._mood[need].level, 1, 0.02) << need;
    EXPECT_EQ(player.record()._mood[need].percentage_remaining, 0) << need;
  }
}

TEST(Book, EveryEquationIsTrueAndHasAWrongAnswerBesideIt) {
  Random random(1);
  for (int round = 0; round < 8000; ++round) {
    const int stage = 1 + round % 8;
    // The kind of sum is expected to repeat every four stages and the limit on its numbers every
    // eight. Round 6, for example, is stage 7, a multiplication with numbers up to 12.
    const Equation sum = make_equation(random, stage);
    const std::array<double, 4> results{1.0 * sum.a + sum.b, 1.0 * sum.a - sum.b, 1.0 * sum.a * sum.b,
                                        1.0 * sum.a / sum.b};
    constexpr std::array largest{100, 100, 10, 100, 300, 200, 12, 100};
    // The comparison is made in doubles, so a division has to come out even: 7 / 2 would give 3.5
    // and match no whole result.
    ASSERT_EQ(sum.result, results.at(round % 4)) << sum.question();
    ASSERT_LE(std::max(sum.a, sum.b), largest.at(round % 8)) << sum.question();
    ASSERT_NE(sum.false_answer, sum.result) << sum.question();
    // Sums and differences may come to 0, but products and quotients have to be at least 1, and
    // the false answer keeps to the same lower limit.
    ASSERT_GE(std::min(sum.result, sum.false_answer), round % 4 < 2 ? 0 : 1) << sum.question();
  }
}

}  // namespace
}  // namespace pemma
