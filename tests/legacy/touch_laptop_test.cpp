/*
 * Checks how the game differs when the driver is told it runs on a touch laptop: what is unlocked
 * at the start, when folding the screen pauses, when a tap counts, how a sliding finger picks
 * things up, and what the shop and the panels leave out. The tests pass the shared options to the
 * player and set the state of the convertible by hand, since no real hardware takes part. Pausing
 * depends on that state together with whether a finger is in use, so those fields have to be set
 * before the wait that is meant to notice them.
 */
#include "core/controls/taps.h"
#include "core/pause.h"
#include "economy/stock.h"
#include "minigames/contestant.h"
#include "minigames/crane/buttons.h"
#include "minigames/crane/claw.h"
#include "platform/sdl/ultrabook_library.h"
#include "progression/progression.h"
#include "support/player.h"
#include "ui/dialogs/dialogs.h"
#include "ui/shop/controls.h"

namespace pemma {
namespace {

const DriverOptions touch_laptop{.touch_laptop = true};

// The cast is to a reference, so a display of another type throws std::bad_cast instead of giving
// a misleading answer.
bool cursor_shown(Player& player) { return dynamic_cast<platform::FixedDisplay&>(player.game().display).cursor_shown; }

TEST(TouchLaptop, StartsWithMostThingsUnlockedAndNoDailyGift) {
  Player player("set stats time_weekday_utc 2", touch_laptop);
  player.until([&] { return player.game().room() == Room::logo; }, 400);
  player.run("wait 600\nexpect o_ultrabook\nexpect no o_gui_panel_external\nexpect no o_gui_trophy");

  // Each case holds the item, whether it is unlocked, and how many are owned. The two are
  // independent: the spider is unlocked with none owned, while the carrot comes with one.
  const std::tuple<Item, bool, int> cases[]{
      {Item::carrot, true, 1},        {Item::roasted_pig, true, 1},      {Item::spider, true, 0},
      {Item::nectar, true, 1},        {Item::princess_dress, true, 0},   {Item::singing_bird, true, 1},
      {Item::swimming_pool, true, 1}, {Item::large_fish_tank, false, 0}, {Item::math_mini_game, false, 0},
  };
  for (const auto& [item, unlocked, count] : cases) {
    EXPECT_EQ(is_unlocked(player.game(), item), unlocked) << info(item).name;
    EXPECT_EQ(owned(player.game(), item), count) << info(item).name;
  }
}

TEST(TouchLaptop, PausesWhenTheScreenIsFoldedUnlessAFingerIsAtWork) {
  Player player("", touch_laptop);
  auto& laptop = player.services().convertible;
  laptop.supported = true;
  player.run("until room 3\ngoto 7");
  EXPECT_FALSE(cursor_shown(player));
  player.run("focus off\nmove 900 900 10");
  EXPECT_TRUE(cursor_shown(player));
  EXPECT_FALSE(player.record().paused);

  // Both positions of the screen have to pause when no finger is at work. The finger is switched
  // back on before RESUME is tapped, so the game can go on and the cursor disappears again.
  for (const bool as_tablet : {true, false}) {
    laptop.by_finger = false;
    laptop.as_tablet = as_tablet;
    player.wait(45);
    EXPECT_TRUE(player.record().paused);
    laptop.by_finger = true;
    player.run("tap \"RESUME\"\nuntil no o_gui_panel_external");
    EXPECT_FALSE(cursor_shown(player));
  }
  // The finger is still on from the last pass, which ended with the tablet position off. Folding
  // over now must therefore not pause.
  laptop.as_tablet = true;
  player.wait(2);
  EXPECT_FALSE(player.record().paused);
}

TEST(TouchLaptop, StaysIdleWithoutTheLibrary) {
  platform::UltrabookLibrary absent;
  absent.sc_init_dll();
  EXPECT_EQ(absent.sc_get_state(10, 2), ModeSensor::no_support);

  Player player("", touch_laptop);
  // A tilt is reported, but support was never switched on as in the test above, so the reading
  // must have no effect on the pause.
  player.services().convertible.tilted.z = -1;
  player.run("until room 3\ngoto 7\nwait 10");
  EXPECT_TRUE(cursor_shown(player));
  EXPECT_FALSE(player.record().paused);
}

TEST(TouchLaptop, ATapCountsOnceAtItsRelease) {
  Player player(Room::worldmap, "", touch_laptop);
  player.press({10, 600});
  EXPECT_FALSE(Usc_clicked(player.game()));
  player.release();
  EXPECT_TRUE(Usc_clicked(player.game()));
  // The first finger has been released and its tap counted. A further touch is reported without
  // waiting for another release.
  player.key(&Input::touched);
  EXPECT_TRUE(Usc_clicked(player.game())) << "a second finger";
}

TEST(TouchLaptop, AFingerSlidesOntoOneThingAtATime) {
  Player player(Room::bathtub, "set shop_bathroom inventory1 1", touch_laptop);
  player.run("tap o_bathtub_hair_clip 2\ntap o_bathtub_hair_clip 1");
  // In the first stroke the finger meets the shampoo and then the sponge, and keeps the shampoo:
  // its label shows, the sponge's does not, and the stock falls from 1 to 0. The sponge needs a
  // stroke of its own, and so does the shower.
  player.run(R"(until no o_bathtub_hair_clip
                press 20 540
                move o_bathtub_shampoo 1
                move o_bathtub_sponge 1
                move wide 790 390 1
                expect "Shampoo"
                expect no "Sponge"
                rub 110
                release
                expect shop_bathroom inventory1 0
                wait 30
                press 20 540
                move o_bathtub_sponge 1
                move wide 790 600 1
                rub 110
                move wide 790 850 5
                rub 110
                release
                until no o_tutorial_pemma
                press 20 540
                move o_gui_bathtub_shower 1
                expect o_bathtub_shower
                release)");

  player.go_to(Room::crane);
  const o_crane& crane = *player.game().first<o_crane>();
  const double start = crane.pos.x;
  // The finger is not lifted between the two buttons. Sliding onto the first drives the crane, and
  // sliding on to the other makes it dive.
  player.run("press 20 540\nmove o_crane_button_move 2 1\nwait 10");
  EXPECT_GT(crane.pos.x, start);
  player.run("move o_crane_button_drop 1");
  EXPECT_EQ(crane.state(), o_crane::State::diving);
}

TEST(TouchLaptop, SellsItemsButNoCoins) {
  Player player(Room::shop, "set currency stars 1000", touch_laptop);
  player.wait(45);
  for (const auto& tab : player.game().each<o_gui_shop_tab_external>()) EXPECT_NE(tab.tab, Tab::coins);
  player.run("tap o_gui_shop_tab_external 2\ntap o_gui_shop_button 2");
  player.run("expect shop_food inventory1 2\nexpect currency stars 900");

  player.go_to(Room::kitchen);
  // With no coins tab to send the player to, the dialog for too few coins leads to the games in
  // room 8.
  sc_create_gui_dialog_external(player.game(), dlg_insufficient_coins);
  player.run("wait 45\ntap \"PLAY AND WIN!\"\nuntil room 8");
}

TEST(TouchLaptop, OffersNoSharing) {
  Contestant player(Room::wardrobe, "", touch_laptop);
  player.run("tap o_wardrobe_screenshot\nwait 40\nexpect o_screenshot\nexpect no o_facebook");
  player.run("key backspace\nexpect no o_screenshot");
  open_level_up_panel(player.game());
  player.run("expect no o_levelup_social\ngoto 25");
  // Emptying the timer ends the game without playing it, as only the panel at the end matters
  // here.
  player.play().timer.empty();
  player.until_over();
  player.run("expect no o_gameover_social_button");
}

}  // namespace
}  // namespace pemma
