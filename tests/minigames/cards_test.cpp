/*
 * Plays whole games of cards through a simulated player, who reads the hidden faces straight from
 * the game's objects and taps their positions. Sorting by face turns finding pairs into tapping
 * the cards in list order, which is how a stage is cleared. The other tests tap chosen cards to
 * check when the clock starts, what a wrong pair does and how the tutorial's game is left.
 */
#include <algorithm>
#include <map>

#include "minigames/cards/tile.h"
#include "minigames/contestant.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

/// The dealt cards that lie face down, with equal faces side by side.
std::vector<o_tile*> hidden_cards(Contestant& player) {
  std::vector<o_tile*> cards;
  for (auto& card : player.game().each<o_tile>())
    if (card.visible && card.state == o_tile::State::face_down) cards.push_back(&card);
  std::ranges::sort(cards, {}, &o_tile::index);
  return cards;
}

void clear_the_table(Contestant& player) {
  const int stage = player.play().level;
  // The deal is over when the hidden cards are as many as all cards. Tapping earlier would work
  // from a list that lacks the late ones.
  player.until([&] { return std::ssize(hidden_cards(player)) == player.game().count<o_tile>(); }, 200);
  for (const o_tile* card : hidden_cards(player)) player.tap(card->pos);
  player.until([&] { return player.play().level > stage; }, 200);
}

// At 22 frames a second a card takes two updates to deal, and still none may be left out.
TEST(Cards, FindingEveryPairWinsTheTrophyAtAnyFrameRate) {
  for (const DriverOptions& options : {DriverOptions{}, narrow_display, DriverOptions{.dt = 2.7}}) {
    Contestant player(Room::cards, "", options);
    player.play_to_stage(12, [&] { clear_the_table(player); });
    // Stages 1 to 11 have to be cleared to reach 12, so there are eleven terms, 76 pairs in all:
    // 7600 points and 304 coins.
    constexpr int pairs = 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 11;
    EXPECT_EQ(player.saved("achievement", "game1"), 1);
    EXPECT_EQ(player.saved("scores", "game4"), 100 * pairs);
    EXPECT_EQ(player.play().stars, 4 * pairs);
    EXPECT_EQ(player.late_loads(), 0);
  }
}

TEST(Cards, WaitForTheFirstCardAndPayNothingToAnOnlooker) {
  Contestant player(Room::cards);
  player.wait(300);
  EXPECT_EQ(player.play().timer.left, 3600);
  player.run("tap o_tile");
  player.until_over();
  EXPECT_EQ(player.play().game_score, 0);
  EXPECT_EQ(player.play().stars, 0);
}

TEST(Cards, AWrongPairHoldsTheTableUntilItHasTurnedBack) {
  Contestant player(Room::cards);
  player.wait(30);
  const std::vector<o_tile*> cards = hidden_cards(player);
  // In the sorted list a, a, b, b, cards 0 and 2 differ. The tap on 1 comes while they are still
  // up and must be ignored, which leaves two cards hidden.
  for (const int card : {0, 2, 1}) player.tap(cards.at(card)->pos);
  EXPECT_EQ(hidden_cards(player).size(), 2);
  player.wait(45);
  EXPECT_EQ(hidden_cards(player).size(), 4);
  EXPECT_EQ(player.play().game_score, 0);
}

TEST(Cards, TheTutorialsGameIsNotedAndLeftByTheFingerOnItsPanel) {
  Contestant player;
  player.record()._tutorial_gave_energy = false;
  player.record()._tutorial_request_bedroom2 = player.record()._tutorial_played_balloon = false;
  player.go_to(Room::cards);
  EXPECT_FALSE(player.game().exists<o_gui_exit>());
  player.run("wait 30\ntap o_tile");
  EXPECT_TRUE(player.record()._tutorial_played_balloon);

  player.play().timer.empty();
  player.until_over();
  player.run("wait 45\ntap hand");
  player.until([&] { return player.game().room() == Room::park; });
}

}  // namespace
}  // namespace pemma
