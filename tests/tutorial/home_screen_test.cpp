/*
 * Plays the home screen by script and checks what comes of it: sounds in the driver's output,
 * texts on the screen and calls noted by the scripted services. Each test builds its own Player,
 * whose seeds or service flags set the case.
 */
#include "core/controls/tap_gate.h"
#include "support/player.h"

namespace pemma {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(HomeScreen, ANewPlayerIsWelcomedAndHasOnlyThePlayCard) {
  Player player(Room::logo, "set tutorial gave_energy 0");
  if (!player.record()._demo2in1)  // which brings no daily gift
    player.run("until o_gui_panel_external\nwait 45\nkey backspace\nuntil no o_gui_panel_external");
  player.run("wait 2");
  // The line end in the match keeps sd_home_welcome_back from passing for this sound.
  EXPECT_THAT(player.output(), HasSubstr("sound sd_home_welcome\n"));

  player.run("expect \"PLAY!\"\nexpect no \"Shop\"\ntap o_button_start_play 2\ntap o_button_start_play 3");
  EXPECT_FALSE(blocked(player.game(), TapGate::shop | TapGate::dialog));
}

TEST(HomeScreen, APlayerWhoComesBackIsGreetedOnce) {
  Player player(Room::logo, "set stats played 1");
  player.wait(2);
  EXPECT_THAT(player.take_output(), HasSubstr("sound sd_home_welcome_back"));
  player.wait(600);
  // This name also begins sd_home_welcome_back, so neither greeting may sound during the 600
  // frames.
  EXPECT_THAT(player.output(), Not(HasSubstr("sd_home_welcome")));
}

TEST(HomeScreen, TheGameServiceIsShownOrSignedIntoOrExcused) {
  Player player(Room::logo);
  ScriptedServices& services = player.services();
  services.network_on = true;
  player.run("tap \"Leaderboards\"\ntap o_logo_buttons 1");
  EXPECT_THAT(services.shown, ElementsAre("leaderboards", "achievements"));
  EXPECT_EQ(player.times_sent("Clicked Scoreboards from 'Home', with internet"), 1);

  services.has_game_service = false;
  player.run("tap \"Leaderboards\"");
  EXPECT_TRUE(services.player_signed_in);
  // The tap before signed the player in; the service is still absent, so this one brings the
  // message.
  player.run("tap \"Leaderboards\"\nwait 45");
  player.run("expect \"Could not connect to the Leaderboards service at the moment. Try again later!\"");
}

}  // namespace
}  // namespace pemma
