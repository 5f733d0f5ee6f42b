/*
 * Drives the swing by tapping the child's edge nearest to the coin, and checks what she earns that
 * way. The other tests leave the swing hanging to see coins expire, or pull it out fully and
 * follow the angle as it dies away. They read the angle and positions directly from the game's
 * objects.
 */
#include <algorithm>

#include "minigames/contestant.h"
#include "minigames/swing/star.h"
#include "minigames/swing/swing_main.h"

namespace pemma {
namespace {

o_swing_main& swing_of(Contestant& player) { return *player.game().first<o_swing_main>(); }

/// Taps the child on the side that is nearest to the coin. A stage rises only once its bar has caught up.
void nudge_towards_coin(Contestant& player) {
  // Once the bar is full there is nothing left to earn in this stage, so a frame is passed until
  // the stage rises.
  if (const StageProgress& stage = player.play().progress; stage.done >= stage.goal) return player.wait(1);
  const Box child = swing_of(player).box();
  const Point coin = player.game().first<o_swing_star>()->pos;
  // Clamping keeps the tap on her box: with edges at 100 and 200, a coin at x 250 gives a tap at
  // 200, and one at 150 a tap right there.
  player.tap({std::clamp(coin.x, child.left, child.right), std::clamp(coin.y, child.top, child.bottom)});
}

TEST(Swing, TappingHerTowardsTheCoinsWinsTheTrophy) {
  for (const DriverOptions& options : {DriverOptions{}, narrow_display}) {
    Contestant player(Room::swing, "", options);
    player.play_to_stage(10, [&] { nudge_towards_coin(player); });
    EXPECT_EQ(player.saved("achievement", "game3"), 1);
    EXPECT_GE(player.play().stars, 270);
    EXPECT_EQ(player.late_loads(), 0);
  }
}

// A coin that appears on the hanging swing is caught untouched, so only those beside it are left to expire here.
TEST(Swing, CoinsBesideTheHangingSwingPayNothingAndCostTime) {
  Contestant player(Room::swing);
  const int coins_before = player.play().stars;
  // The full clock and the cleared score give the test a known start, whatever happened as the
  // room opened.
  player.play().timer.refill();
  player.play().game_score = 0;
  int frames = 0;
  player.until([&] {
    ++frames;
    // This is a reference, so the change below moves the real coin in the game. It runs in each
    // check because a new coin may appear at any time.
    Point& coin = player.game().first<o_swing_star>()->pos;
    if (std::abs(coin.x - swing_of(player).pos.x) < 100) coin.x = swing_of(player).pos.x + 100;
    return player.over();
  });
  EXPECT_EQ(player.play().stars, coins_before);
  EXPECT_EQ(player.play().game_score, 0);
  EXPECT_NEAR(frames, 420, 5);
  EXPECT_FALSE(player.record().can_drain_energy);
}

TEST(Swing, AFullPullLetsGoAndDiesAwayAtAnyFrameRate) {
  for (const double dt : {1.0, 4.0}) {
    Contestant player(Room::swing, "", {.dt = dt});
    const o_swing_main& swing = swing_of(player);
    player.press(swing.box().centre());
    player.move({0, 100});
    std::vector<double> reaches{swing.angle};
    while (reaches.size() < 4) {
      const bool rightwards = reaches.size() % 2 == 1;
      double furthest = swing.angle;
      player.until([&] {
        // The clock is kept full, or the game could end before the swing has turned often enough.
        player.play().timer.refill();
        // The swing has turned once its angle falls behind the furthest one seen. That extreme is
        // recorded, and the next one is sought on the other side.
        if (rightwards ? swing.angle < furthest : swing.angle > furthest) return true;
        furthest = swing.angle;
        return false;
      });
      reaches.push_back(furthest);
    }
    // The finger is not lifted, so the swing gets away by itself. Each extreme is 0.7 of the one
    // before: 36, then 25.2, then 17.64, with the sign changing.
    EXPECT_NEAR(reaches[1], 36, 0.01);
    EXPECT_NEAR(reaches[2], -25.2, 0.01);
    EXPECT_NEAR(reaches[3], 17.64, 0.01);
    EXPECT_TRUE(player.record().can_drain_energy);
  }
}

}  // namespace
}  // namespace pemma
