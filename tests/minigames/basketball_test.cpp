/*
 * Plays the basketball game by choosing the moment of each throw. The helpers look at the
 * shooter's aim, work out in advance how near the ball would come to the birds, tap, and then wait
 * until the ball is gone. A test asks for a wide clearance to score and for a narrow one to hit a
 * bird. The ball appears only some time after the tap, so waiting for its end has to allow for the
 * wind-up first.
 */
#include "minigames/basketball/ball.h"
#include "minigames/basketball/bird.h"
#include "minigames/basketball/shooter.h"
#include "minigames/contestant.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

constexpr Point open_court{600, 400};

o_basketball_pemma& shooter_of(Contestant& player) { return *player.game().first<o_basketball_pemma>(); }

/// How close a good throw that starts now would pass to a bird.
double clearance(Contestant& player) {
  const o_basketball_pemma& shooter = shooter_of(player);
  const Path way = Path::smooth(basket_flight.corners).placed(sf, shooter.pos);
  // The ball leaves her hands at frame 8, with four steps to a frame: a throw starting at frame 5
  // has 12 steps to go. Birds are moved on during that time, but distances are not yet measured.
  const double wind_up = 4 * (8 - shooter.frame);
  // Also the result when there are no birds, and large enough for every limit the tests compare it
  // with.
  double closest = 1000;
  for (const auto& bird : player.game().each<o_basketball_bird>()) {
    Pulse patrol = bird.patrol_at(player.play().level);
    for (int frame = 0; frame < 150; ++frame) {
      patrol.update(player.game());
      if (frame < wind_up) continue;
      // The ball covers 6 units a step, and the division turns that into a fraction of the path:
      // on a path 300 long, it is halfway after 25 steps.
      closest =
          std::min(closest, distance(way.at(6 * (frame - wind_up) / way.length()), Point{bird.pos.x, patrol.value}));
    }
  }
  return closest;
}

/// Waits for the moment, throws, and watches the ball to its end.
void throw_when(Contestant& player, const std::function<bool()>& moment) {
  player.until([&] { return player.over() || (shooter_of(player).ready() && moment()); });
  player.tap(open_court);
  // The wind-up from frame 0 takes 32 steps. Without this wait there would be no ball yet, and the
  // next line would take the throw as finished.
  player.wait(40);
  player.until([&] { return player.over() || !player.game().exists<o_basketball>(); });
}

void score_a_basket(Contestant& player) {
  throw_when(player, [&] { return shooter_of(player).aims_well() && clearance(player) > 75; });
}

TEST(Basketball, HighThrowsPastTheBirdsWinTheTrophy) {
  for (const DriverOptions& options : {DriverOptions{}, narrow_display}) {
    Contestant player(Room::basketball, "", options);
    player.play_to_stage(11, [&] { score_a_basket(player); });
    EXPECT_EQ(player.saved("achievement", "game5"), 1);
    EXPECT_EQ(player.saved("scores", "game3"), 1000);
    EXPECT_EQ(player.play().stars, 40);
    EXPECT_EQ(player.game().count<o_basketball_bird>(), 2);
    EXPECT_EQ(player.late_loads(), 0);
  }
}

TEST(Basketball, WaitsForTheFirstThrowAndPaysNothingForLowOnes) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "on a touch laptop she throws at the release, after her aim moved on";
  Contestant player(Room::basketball);
  player.tap({open_court.x, 50});
  player.wait(1000);
  // Neither a tap near the top nor waiting starts the clock. Its 780 steps are the 13 seconds
  // expected at the end.
  EXPECT_EQ(player.play().timer.left, 780);
  while (!player.over()) throw_when(player, [&] { return !shooter_of(player).aims_well(); });
  EXPECT_EQ(player.play().seconds_played, 13);
  EXPECT_EQ(player.play().game_score, 0);
  EXPECT_EQ(player.play().stars, 0);
}

TEST(Basketball, TheBackButtonUnderHerFeetCostsNoThrowAndNoEnergy) {
  Contestant player(Room::basketball, "set stats_pemma energy 20", narrow_display);
  // On the narrow display she stands over the back button, so this point could be taken for a
  // throw. It has to leave for the park, with the energy still at 20.
  player.tap(back_button_spot + Point{40, 0});
  player.until([&] { return player.game().room() == Room::park; });
  EXPECT_EQ(player.record()._energy_amount, 20);
}

TEST(Basketball, HittingABirdEndsTheGame) {
  Contestant player(Room::basketball);
  while (player.play().level < 5) score_a_basket(player);
  player.until([&] { return shooter_of(player).aims_well() && clearance(player) < 15; });
  player.tap(open_court);
  player.until([&] { return player.game().first<o_basketball_bird>()->dead; }, 150);
  player.wait(16);
  EXPECT_TRUE(player.over());
  EXPECT_EQ(player.play().game_score, 400);
}

TEST(Basketball, AThrowScoresOnceAcrossPausesAtAnyFrameRate) {
  for (const double dt : {1.0, 4.0}) {
    Contestant player(Room::basketball, "", {.dt = dt});
    player.until([&] { return shooter_of(player).aims_well(); });
    player.tap(open_court);
    // The first pause falls in the wind-up and ends with the ball in the air, so the second one
    // interrupts the flight. No points may be given before the ball has finished.
    for (int pause = 0; pause < 2; ++pause) {
      player.run("key backspace\nuntil o_gui_panel_external\nwait 200");
      EXPECT_EQ(player.play().game_score, 0);
      player.run("key backspace\nuntil no o_gui_panel_external\nuntil o_basketball");
    }
    player.run("until no o_basketball");
    EXPECT_EQ(player.play().game_score, 100) << dt;
  }
}

}  // namespace
}  // namespace pemma
