/*
 * Plays the balloon game through taps and checks its score, its clock and its ending. A round
 * begins when the starter is tapped, so the tests pop that first and then either play on, watch,
 * or take hold of the first balloon and decide its colour. The clock counts 60 to the second,
 * which makes a penalty of ten seconds 600.
 */
#include "minigames/balloons/balloon.h"
#include "minigames/contestant.h"

namespace pemma {
namespace {

void pop_the_starter(Contestant& player) { player.run("wait 60\ntap o_balloons_init\nuntil no o_balloons_init"); }

/// Taps the oldest coloured balloon that is on the screen and clear of the buttons in its corners.
void pop_one(Contestant& player) {
  for (const auto& balloon : player.game().each<o_balloon>()) {
    const Box open_sky{0, 100, player.game().room_size.x, 500};
    if (balloon.whole() && !balloon.black && open_sky.contains(balloon.pos)) return player.tap(balloon.pos);
  }
  // With nothing fit to tap, time still has to move on, or the loop that calls this would never
  // see another balloon.
  player.wait(1);
}

// Overrides the colour after the balloon has appeared, so a test need not wait for the right one.
// Callers keep a Handle, which can tell when the balloon is gone; the reference cannot.
o_balloon& next_balloon(Contestant& player, bool black) {
  player.until([&] { return player.game().exists<o_balloon>(); });
  o_balloon& balloon = *player.game().first<o_balloon>();
  balloon.black = black;
  return balloon;
}

TEST(Balloons, TappingTheColouredOnesWinsTheTrophy) {
  for (const DriverOptions& options : {DriverOptions{}, narrow_display}) {
    Contestant player(Room::balloons, "", options);
    pop_the_starter(player);
    player.play_to_stage(12, [&] { pop_one(player); });
    EXPECT_EQ(player.saved("achievement", "game0"), 1);
    EXPECT_GE(player.record().balloons_burst, 330);
    EXPECT_EQ(player.saved("scores", "game1"), 50 * player.record().balloons_burst);
    EXPECT_EQ(player.late_loads(), 0);
  }
}

TEST(Balloons, WaitForTheStarterAndPayNothingToAnOnlooker) {
  Contestant player(Room::balloons);
  player.wait(1000);
  EXPECT_FALSE(player.game().exists<o_balloon>());
  EXPECT_EQ(player.play().timer.left, 900);
  pop_the_starter(player);
  player.until_over();
  EXPECT_EQ(player.play().game_score, 0);
  EXPECT_EQ(player.play().stars, 0);
}

TEST(Balloons, ABlackPopOrAColouredEscapeCostsTenSeconds) {
  struct Case {
    bool black;
    bool tapped;
    double gain;
  };
  for (const Case& c :
       {Case{true, true, -600}, Case{false, false, -600}, Case{true, false, 0}, Case{false, true, 120}}) {
    Contestant player(Room::balloons);
    pop_the_starter(player);
    const Handle balloon = next_balloon(player, c.black);
    player.wait(60);
    if (c.tapped) player.tap(balloon->pos);
    player.until([&] {
      // Holds the clock at 701 while the balloon lives, so the last step leaves 700 before the
      // gain is added. A penalty then gives 100, and a coloured pop 820.
      if (balloon) player.play().timer.left = 701;
      return !balloon;
    });
    EXPECT_EQ(player.play().timer.left, 700 + c.gain) << c.tapped;
  }
}

TEST(Balloons, ASlipWithLessThanTenSecondsLeftEndsTheGameAtOnce) {
  Contestant player(Room::balloons);
  pop_the_starter(player);
  const Handle balloon = next_balloon(player, false);
  // The clock runs on while the balloon rises, so less than 600 is left when it escapes and the
  // penalty uses up the rest.
  player.play().timer.left = 600;
  player.until([&] { return !balloon; });
  player.wait(1);
  EXPECT_TRUE(player.over());
}

}  // namespace
}  // namespace pemma
