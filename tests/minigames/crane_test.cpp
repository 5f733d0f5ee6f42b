/*
 * Plays the crane by predicting where the sliding prize will be when the claw closes. The helpers
 * steer towards that spot with the held buttons, release, drop and wait until the crane is ready
 * again. The same prediction, turned round, gives the tests a side on which the claw comes up
 * empty.
 */
#include "minigames/contestant.h"
#include "minigames/crane/claw.h"
#include "minigames/crane/toys.h"

namespace pemma {
namespace {

o_crane& crane_of(Contestant& player) { return *player.game().first<o_crane>(); }

void hold_button(Contestant& player, int side) { player.press(player.game().at_factor(side < 0 ? 1103 : 1539, 1422)); }

/// How far right of the crane the prize will be when a claw that drops now closes.
double aim_error(Contestant& player) {
  // This is a copy, so running it ahead leaves the real prize where it is.
  Pulse slide = player.game().first<o_crane_toys>()->slide();
  for (int frame = 0; frame < 85; ++frame) slide.update(player.game());
  return slide.value - crane_of(player).pos.x;
}

void drop(Contestant& player) {
  player.run("tap o_crane_button_drop");
  player.until([&] { return player.over() || crane_of(player).state() == o_crane::State::ready; });
  player.wait(10);
}

void lift_the_prize(Contestant& player) {
  const int side = aim_error(player) < 0 ? -1 : 1;
  hold_button(player, side);
  // Multiplying by the side makes one test serve both directions: errors of 200 to the right and
  // -200 to the left both count as 200. Overshooting gives a negative number and ends the wait
  // too.
  player.until([&] { return player.over() || aim_error(player) * side < 15; });
  player.release();
  drop(player);
}

TEST(Crane, DroppingWhereThePrizeWillBeWinsTheTrophy) {
  for (const DriverOptions& options : {DriverOptions{}, narrow_display}) {
    Contestant player(Room::crane, "", options);
    player.play_to_stage(12, [&] { lift_the_prize(player); });
    EXPECT_EQ(player.saved("achievement", "game4"), 1);
    // Going from stage 1 to 12 takes eleven prizes, at 500 points and 4 coins each.
    EXPECT_EQ(player.saved("scores", "game5"), 11 * 500);
    EXPECT_EQ(player.play().stars, 11 * 4);
    EXPECT_EQ(player.late_loads(), 0);
  }
}

TEST(Crane, WaitsForTheFirstDropAndPaysNothingForEmptyGrabs) {
  Contestant player(Room::crane);
  const int away = aim_error(player) < 0 ? 1 : -1;
  hold_button(player, away);
  player.wait(1000);
  player.release();
  // A thousand frames are enough to reach the end of the rail, where the crane must stop although
  // the button is still held.
  EXPECT_EQ(crane_of(player).pos.x, player.game().at_factor(away < 0 ? 702 : 2061, 0).x);
  EXPECT_EQ(player.play().timer.left, 720);
  while (!player.over()) drop(player);
  EXPECT_EQ(player.play().game_score, 0);
  EXPECT_EQ(player.play().stars, 0);
}

TEST(Crane, TheButtonsDoNothingDuringADrop) {
  Contestant player(Room::crane);
  const o_crane& crane = crane_of(player);
  const double x = crane.pos.x;
  player.run("tap o_crane_button_drop");
  hold_button(player, 1);
  player.until([&] { return crane.state() == o_crane::State::rising; });
  player.run("wait 20\nrelease\ntap o_crane_button_drop");
  EXPECT_EQ(crane.state(), o_crane::State::rising);
  EXPECT_EQ(crane.pos.x, x);
}

}  // namespace
}  // namespace pemma
