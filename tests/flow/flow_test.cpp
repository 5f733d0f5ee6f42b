/*
 * Drives whole room changes through a Player and checks what they leave in the game's record, its
 * audio and the saved stats. The two tests of interrupted changes call sc_goto_room themselves and
 * stop once curtain.load_next is set, when a destination has been requested but the new room is
 * not yet entered, to act there.
 */
#include "assets/music.h"
#include "flow/transition.h"
#include "support/player.h"

namespace pemma {
namespace {

TEST(Curtain, EveryRoomOpensInBothLayoutsWithNothingLoadedLate) {
  for (const int width : {1920, 1440}) {
    Player player("set stats_pemma energy 30", {.display = {width, 1080}});
    for (int number = static_cast<int>(Room::logo); number < room_count; ++number) {
      if (Room{number} == Room::loading) continue;
      player.go_to(Room{number});
      // The narrow layout numbers the same rooms 29 higher, so a room that reports 11 at 1920 wide
      // reports 40 at 1440.
      EXPECT_EQ(player.game().room_number(), number + (width == 1440 ? 29 : 0));
    }
    EXPECT_EQ(player.late_loads(), 0) << player.output();
  }
}

TEST(Curtain, ASecondRequestMovesTheDestinationWithoutASecondSettlement) {
  Player player(Room::oven);
  Game& game = player.game();
  sc_goto_room(game, Room::kitchen);
  player.until([&] { return game.curtain.load_next; });
  // Draining is allowed again halfway through the change, so a second settlement would show in the
  // energy amount checked below.
  game.record.can_drain_energy = true;
  sc_goto_room(game, Room::tv);
  player.run("until room 11");
  EXPECT_EQ(game.record._energy_amount, 3);
  EXPECT_EQ(game.record._previous_room, Room::oven);
  EXPECT_TRUE(game.record._sound && game.record._music && !game.record.paused);
}

TEST(Curtain, QuittingWhileLoadingDoesNotSettleTheRoomAgain) {
  Player player(Room::sink, "set stats dish_number 8\nset stats dish_dirt70 1");
  player.wait(120);
  sc_goto_room(player.game(), Room::kitchen);
  player.until([&] { return player.game().curtain.load_next; });
  player.quit();
  EXPECT_EQ(player.saved("stats", "dish_number"), 8);
}

TEST(Music, FollowsTheRoomAndPlaysOnBetweenRoomsThatShareATrack) {
  Player player(Room::living);
  player.take_output();
  player.go_to(Room::kitchen);
  EXPECT_TRUE(player.game().audio.is_playing(mu_room1));
  EXPECT_THAT(player.output(), testing::Not(testing::HasSubstr("mu_room1")));

  player.go_to(Room::park);
  EXPECT_TRUE(player.game().audio.is_playing(mu_outdoor));
  EXPECT_FALSE(player.game().audio.is_playing(mu_room1));
}

}  // namespace
}  // namespace pemma
