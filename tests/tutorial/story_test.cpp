#include "support/player.h"

namespace pemma {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Runs until something is printed, and tells how many frames that took.
int frames_until(Player& player, std::string_view printed) {
  int frames = 0;
  for (; frames < 1000 && player.take_output().find(printed) == std::string::npos; ++frames) player.wait(1);
  return frames;
}

TEST(Story, LeftAloneItReadsEveryPageForItsTimeAndEndsOnTheMap) {
  Player player(Room::intro);
  EXPECT_LT(frames_until(player, "sd_mom_intro2"), 560);
  EXPECT_NEAR(frames_until(player, "sd_mom_intro3"), 560, 2);
  EXPECT_NEAR(frames_until(player, "sd_mom_intro4"), 440, 2);
  EXPECT_NEAR(frames_until(player, "sd_mom_intro5"), 440, 2);
  player.run("wait 470\nexpect room 6\nuntil room 7\nexpect stats played 1");
  EXPECT_EQ(player.late_loads(), 0);
}

TEST(Story, OnlyAWholeTapOnNextTurnsAPageAndTwoInOneFadeTurnOne) {
  Player player(Room::intro);
  if (!player.record()._demo2in1) {  // where any release on Next turns the page
    player.run("tap 900 500\npress o_story_button 2\nmove 900 500\nmove o_story_button 2 1\nrelease\nwait 30");
    EXPECT_THAT(player.take_output(), Not(HasSubstr("sd_mom_intro2")));
  }

  player.run("tap o_story_button 2\ntap o_story_button 2\nwait 60");
  EXPECT_THAT(player.output(), HasSubstr("sd_mom_intro2"));
  EXPECT_THAT(player.output(), Not(HasSubstr("sd_mom_intro3")));
}

TEST(Story, APauseHoldsThePageAndItsLineIsNotReadAgain) {
  Player player(Room::intro);
  player.wait(30);
  player.take_output();
  player.run("key backspace\nwait 700\ntap \"RESUME\"\nuntil no o_gui_panel_external\nwait 60");
  EXPECT_THAT(player.output(), Not(HasSubstr("sd_mom_intro")));
  EXPECT_LT(frames_until(player, "sd_mom_intro2"), 540);
}

}  // namespace
}  // namespace pemma
