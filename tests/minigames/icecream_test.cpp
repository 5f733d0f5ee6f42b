/*
 * Serves ice cream by asking the stand which piece comes next and tapping the button of that kind.
 * Repeating this fills whole orders and wins the trophy, and tapping other buttons shows how
 * mistakes are refused and charged. Further tests cover the swelling of the suggested tub, the
 * tutorial's first game and the rules by which random orders are built.
 */
#include "assets/minigames/icecream.h"
#include "engine/numbers.h"
#include "minigames/contestant.h"
#include "minigames/icecream/button.h"
#include "minigames/icecream/stand.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

o_icecream_gui_stand& stand_of(Contestant& player) { return *player.game().first<o_icecream_gui_stand>(); }

// Taps the first button of this kind and stops there. If the room has none, nothing is tapped.
void tap_item(Contestant& player, IcecreamItem item) {
  for (const auto& button : player.game().each<o_icecream_gui>())
    if (button.kind == item) return player.tap(button.box().centre());
}

void add_next_piece(Contestant& player) {
  // The stand may have no next piece, for instance between two orders. The call then just lets ten
  // frames pass, so a loop around it still moves the game on.
  if (const auto item = stand_of(player).next_item()) tap_item(player, *item);
  player.wait(10);
}

TEST(Icecream, ServingEveryOrderWinsTheTrophy) {
  for (const DriverOptions& options : {DriverOptions{}, narrow_display}) {
    Contestant player(Room::icecream, "set stats_pemma energy 20", options);
    player.play_to_stage(15, [&] { add_next_piece(player); });
    // Stages 1 to 9 take 3 to 11 pieces and stages 10 to 14 take 12 each, 123 in all. That makes
    // 1230 points and 123 coins.
    constexpr int pieces = 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 5 * 12;
    EXPECT_EQ(player.saved("achievement", "game2"), 1);
    EXPECT_EQ(player.saved("scores", "game2"), 10 * pieces);
    EXPECT_EQ(player.play().stars, pieces);
    EXPECT_EQ(player.record()._energy_amount, 20);
    EXPECT_EQ(player.late_loads(), 0);
  }
}

// The tub to tap next swells with its pulse, and a tap on all that is drawn of it is taken: beside its box at rest, a
// tap counts at the top of the pulse and not at the bottom.
TEST(Icecream, TheTubToTapNextTakesATapOnAllOfItsSwelling) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "on a touch laptop a tap acts at its release, after the pulse moved on";
  for (const DriverOptions& options : {DriverOptions{}, narrow_display}) {
    Contestant player(Room::icecream, "", options);
    player.wait(60);
    add_next_piece(player);
    player.wait(60);
    const IcecreamItem scoop = stand_of(player).next_item().value();
    for (const auto& tub : player.game().each<o_icecream_gui>()) {
      if (tub.kind != scoop) continue;
      // The box comes from the picture and the position alone, without the pulse, so it stays the
      // same while the drawn tub grows and shrinks.
      const Box rest = player.game().library.hit_box(tub.picture) + tub.pos;
      // The point lies 6 percent of the width outside the left edge: 12 units for a box 200 wide.
      const Point beside{rest.left - 0.06 * rest.width(), rest.centre().y};
      // The tub's tutorial_alpha tells where the pulse is: low when the tub is at its smallest and
      // high when it is swollen.
      player.until([&] { return tub.tutorial_alpha <= 0.15; }, 60);
      // Remembering the length of the output lets the check look at this tap's sounds alone.
      const std::size_t heard = player.output().size();
      player.tap(beside);
      EXPECT_THAT(player.output().substr(heard), testing::Not(testing::HasSubstr("sound")));
      EXPECT_EQ(stand_of(player).placed(), 1);
      player.until([&] { return tub.tutorial_alpha >= 0.75; }, 60);
      player.tap(beside);
      EXPECT_EQ(stand_of(player).placed(), 2);
    }
  }
}

TEST(Icecream, TheClockAndMistakesCountOnlyFromTheFirstContainer) {
  Contestant player(Room::icecream);
  player.wait(60);
  // Every wrong one is refused, the scoops and the other containers alike, but costs nothing yet.
  for (const IcecreamItem wrong : {icecream_item_syrup, icecream_item_cup, icecream_item_cone1}) {
    // The first order may ask for one of these two containers, and then tapping it would be right.
    // It is skipped so that the game does not start here.
    if (wrong == stand_of(player).next_item()) continue;
    const std::size_t heard = player.output().size();
    tap_item(player, wrong);
    EXPECT_THAT(player.output().substr(heard), testing::HasSubstr("sound sd_gui_error"));
    EXPECT_THAT(player.output().substr(heard), testing::HasSubstr("sound sd_icecream_no"));
    // She says it again only once she has finished saying it.
    player.wait(rounded(player.game().library.seconds(sd_icecream_no) * 60));
  }
  player.wait(1000);
  EXPECT_EQ(player.play().timer.left, 900);
  EXPECT_EQ(player.play().game_score, 0);

  add_next_piece(player);
  const double before = player.play().timer.left;
  tap_item(player, icecream_item_syrup);
  // Now a mistake costs time: together with the frames the tap takes, 47.5 to 50.5 must be gone
  // from the clock. The wrong piece is not placed, and the one container is worth the final 10
  // points.
  EXPECT_NEAR(before - player.play().timer.left, 45 + 4, 1.5);
  EXPECT_EQ(stand_of(player).placed(), 1);
  player.until_over();
  EXPECT_EQ(player.play().game_score, 10);
}

TEST(Icecream, TheTutorialsGameWaitsForTheNarratorAndTakesHerLastEnergy) {
  Contestant player("set stats_pemma energy 20");
  player.record()._tutorial_initial_icecream = player.record()._tutorial_part2_park = false;
  player.record()._tutorial_gave_energy = false;
  player.go_to(Room::icecream);
  EXPECT_FALSE(player.game().exists<o_gui_exit>());
  // The narrator is still talking, so this tap must place nothing. The same call succeeds once her
  // gate has opened.
  add_next_piece(player);
  EXPECT_EQ(stand_of(player).placed(), 0);

  player.until([&] { return !blocked(player.game(), TapGate::narrator); });
  add_next_piece(player);
  EXPECT_TRUE(player.record()._tutorial_initial_icecream);
  player.run("until o_gameover\nwait 45\ntap o_gameover_exit");
  player.until([&] { return player.game().room() == Room::park; });
  EXPECT_EQ(player.record()._energy_amount, 0);
}

TEST(Icecream, OrdersAreStackedSensibly) {
  Random random(1);
  int creams = 0;
  for (int round = 0; round < 600; ++round) {
    // The stages 1 to 12 come up fifty times each, and the fixed seed makes every run check the
    // same 600 orders.
    const IcecreamOrder order = sc_icecream_new_order(random, 1 + round % 12);
    // The comparisons rely on the order of the items: containers up to cone2, then the toppings,
    // then the scoops from purple on. An order is a container, a scoop, and then a mix in which
    // cream comes last, syrup lies on a scoop and cookies never lie on cookies.
    ASSERT_LE(order[0], icecream_item_cone2);
    ASSERT_GE(order[1], icecream_item_purple);
    for (std::size_t i = 2; i < order.size(); ++i) {
      const bool on_scoop = order[i - 1] >= icecream_item_purple;
      ASSERT_GT(order[i], icecream_item_cone2);
      ASSERT_TRUE(order[i] != icecream_item_cream || i == order.size() - 1);
      ASSERT_TRUE(order[i] != icecream_item_syrup || on_scoop);
      ASSERT_TRUE(order[i] != icecream_item_cookies || order[i - 1] != icecream_item_cookies);
    }
    creams += order.back() == icecream_item_cream ? 1 : 0;
  }
  // About one order in three should end in cream, so 160 to 240 of the 600 are accepted.
  EXPECT_NEAR(creams, 200, 40);
}

}  // namespace
}  // namespace pemma
