/*
 * Dresses the doll by tapping numbered hangers and checks her look, her reactions, the tutorial's
 * restrictions and the picture view. The scripts act on the game, while doll() reads the result
 * straight from the live object. State carries over between steps within a test, so later checks
 * rely on what was put on earlier.
 */
#include <fmt/format.h>

#include "core/pause.h"
#include "core/save.h"
#include "rooms/house/wardrobe/pemma_wardrobe.h"
#include "support/player.h"
#include "ui/hud/button_general.h"

namespace pemma {
namespace {

using testing::HasSubstr;
using testing::Not;

// Looks her up anew on each call, so no reference outlives a change of room. She must exist, as
// the pointer is not checked.
o_pemma_wardrobe& doll(Player& player) { return *player.game().first<o_pemma_wardrobe>(); }

TEST(Wardrobe, EveryHangerPutsOnItsOwnFashionAndLeavesTheOtherKindOn) {
  using enum Fashion;
  // Two lines for each of items 0 to 15 make the whole wardrobe available, so no hanger is
  // refused.
  std::string seeds;
  for (int item = 0; item < 16; ++item)
    seeds += fmt::format("set stats status_clothes{0} 1\nset shop_clothes inventory{0} 1\n", item);
  Player player(Room::wardrobe, seeds);

  int place = 0;
  // The list follows the hangers from 1: hair 1 is indian and hair 8 is everyday. The dresses
  // below hang in another order, where everyday is 3.
  for (Fashion fashion : {indian, princess, african, american, formal, summer, sporty, everyday}) {
    player.run(fmt::format("tap o_wardrobe_hair {}", ++place));
    EXPECT_EQ(doll(player).hairstyle, fashion);
    EXPECT_EQ(doll(player).dress, plain);
  }
  place = 0;
  for (Fashion fashion : {indian, american, everyday, princess, summer, sporty, formal, african}) {
    player.run(fmt::format("tap o_wardrobe_dress {}", ++place));
    EXPECT_EQ(doll(player).dress, fashion);
    // The last hairstyle of the first loop must survive every change of dress.
    EXPECT_EQ(doll(player).hairstyle, everyday);
  }
}

TEST(Wardrobe, OnlyAChangeCountsAndASecondOneDoesNotRestartHerReaction) {
  Player player(Room::wardrobe);
  player.run("press o_wardrobe_hair 8\nmove 100 500\nmove o_wardrobe_hair 8 2\nrelease");
  EXPECT_EQ(doll(player).hairstyle, Fashion::plain) << "the press slid off";

  player.run("tap o_wardrobe_hair 8");
  EXPECT_THAT(player.take_output(), HasSubstr("sound sd_laugh"));
  player.run("tap o_wardrobe_dress 3");
  EXPECT_THAT(player.take_output(), AllOf(HasSubstr("sound sd_wardrobe_change"), Not(HasSubstr("sound sd_laugh"))));
  // She still laughs 40 frames after the second change but has stopped 8 frames later.
  player.wait(40);
  EXPECT_TRUE(doll(player).pose().laughing);
  player.wait(8);
  EXPECT_FALSE(doll(player).pose().laughing);
  EXPECT_EQ(doll(player).pose().head_angle, 0);

  // Tapping the dress she already wears gives only the worn sound, with no change and no effect.
  player.run("tap o_wardrobe_dress 3\nexpect no o_wardrobe_effect");
  EXPECT_THAT(player.take_output(), AllOf(HasSubstr("sound sd_wardrobe_worn"), Not(HasSubstr("sd_wardrobe_change"))));
}

TEST(Wardrobe, DuringTheTutorialOnlyTheEverydayDressLeadsOn) {
  Player player("set stats status_clothes1 1");
  Record& record = player.record();
  record.stock(Item::indian_dress).unlocked = false;  // as a new player's, also on a touch laptop
  record._tutorial_gave_energy = record._tutorial_initial_dress = record._tutorial_initial_shop = false;
  record._tutorial_request_dress = false;
  // The cleared flags are saved before she enters, as the script and the checks below read the
  // saved values.
  save_now(player.game(), record._tutorial_initial_dress, record._tutorial_request_dress);
  player.go_to(Room::wardrobe);
  // Leaving and coming back must not bring the narrator again, though the hand stays.
  player.run("expect o_tutorial_pemma\nexpect tutorial request_dress 1\ngoto 10\ngoto 18\nexpect no o_tutorial_pemma");
  EXPECT_TRUE(record.show_gui_hand);

  player.run("expect no o_gui_exit\ntap o_wardrobe_screenshot\nexpect no o_screenshot");
  player.run("tap o_wardrobe_dress 7\nexpect no o_gui_panel_external");
  // Dress 1 is the indian one locked above, so it raises a panel, which has to be closed before
  // the next tap.
  player.run("tap o_wardrobe_dress 1\nuntil \"ATTENTION!\"\nwait 45\nkey backspace\nuntil no o_gui_panel_external");
  // Hair 8 is everyday too, but only the dress, hanger 3, may complete this step.
  player.run("tap o_wardrobe_hair 8");
  EXPECT_EQ(player.saved("tutorial", "initial_dress"), 0);
  player.run("tap o_wardrobe_dress 3\nexpect tutorial initial_dress 1\nexpect o_tutorial_pemma");
  EXPECT_FALSE(record.show_gui_hand);
  // The map's puff comes after the line, or it would hide the hand on the dress she wants.
  player.run("expect o_gui_hand\nexpect no o_unlock_effect");
  player.run("wait 540\ntap 20 600\nexpect o_unlock_effect");
}

TEST(PictureView, PutsTheHudAsideUntilItEndsInAnyWay) {
  for (const char* ending : {"key backspace", "tap o_gui_exit", "goto 10"}) {
    SCOPED_TRACE(ending);
    Player player(Room::wardrobe);
    player.run("tap o_wardrobe_screenshot");
    const double arm_angle = doll(player).pose().arm_angle;
    // Unpausing behind the open view must neither bring the buttons back nor move her arm.
    sc_unpause(player.game());  // as a level-up panel does when it closes
    player.wait(5);
    EXPECT_FALSE(player.game().exists<o_gui_button_general>());
    EXPECT_EQ(doll(player).pose().arm_angle, arm_angle);

    player.run(ending);
    player.run("wait 2\nexpect no o_screenshot\nexpect no o_facebook\nexpect no o_gui_panel_external");
    // An exact count also catches buttons created twice.
    EXPECT_EQ(player.game().count<o_gui_button_general>(), hud_button_count);
  }
}

}  // namespace
}  // namespace pemma
