/*
 * Plays the bathroom, its mirror and its bathtub through scripted input and checks what the player
 * would see, hear and find in the save. Tests build a Player in a room, often with "set" lines
 * that seed the save, then feed it commands such as press, move, rub and until. Results are read
 * from the live game objects, from the record, from saved values or from the text the run puts
 * out. The helpers at the top write puddle seeds, count sounds in that text and bring the child
 * back wet.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "characters/hands.h"
#include "rooms/bathroom/bathtub/bath_toys.h"
#include "rooms/bathroom/bathtub/bathtub_pemma.h"
#include "rooms/bathroom/mirror/teeth.h"
#include "rooms/bathroom/room/puddles.h"
#include "rooms/bathroom/tools/tool.h"
#include "support/child.h"
#include "support/player.h"

namespace pemma {
namespace {

// Ends with a line break so that further seed lines can be appended directly.
const std::string owned_mop = "set shop_bathroom inventory6 1\n";

// The cell number goes in the middle of each key: cell 1 writes water10, water11 and water12,
// which hold x, y and the spot.
std::string puddle(int cell, int x, int y, int spot) {
  return fmt::format("set pemma water{0}0 {1}\nset pemma water{0}1 {2}\nset pemma water{0}2 {3}\n", cell, x, y, spot);
}

// The search resumes one character after each hit, so overlapping matches count too.
int times(const std::string& text, std::string_view part) {
  int found = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

// The flag is read on the way into the bathroom, so she has to be elsewhere when it is set. That
// is why this goes to the mirror first.
void come_back_dripping(Player& player) {
  player.go_to(Room::mirror);
  player.record().must_spawn_water = true;
  player.go_to(Room::bathroom);
}

TEST(Puddles, EachBathAddsOneAtAFreeSpotUntilTheFloorIsFull) {
  Player player(Room::bathroom);
  for (int baths = 1; baths <= 7; ++baths) {
    come_back_dripping(player);
    // The count climbs from 1 to 6 and stays there on the seventh bath.
    EXPECT_EQ(player.game().count<o_bathroom_water>(), std::min(baths, 6));
  }
  // Six cells giving six different values show that no spot was handed out twice.
  std::set<double> spots;
  for (int cell = 0; cell < 6; ++cell) spots.insert(player.saved("pemma", fmt::format("water{}2", cell)));
  EXPECT_EQ(spots, (std::set<double>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(player.record().must_spawn_water) << "the seventh waits for room";
}

TEST(Puddles, ASaveWithEverySpotTakenGetsNoNewOne) {
  std::string seeds;
  // Only the spots are marked as taken; no puddle is seeded in a cell. The floor therefore looks
  // empty, yet has no place to offer.
  for (int spot = 0; spot < 6; ++spot) seeds += fmt::format("set pemma water_pos{} 1\n", spot);
  Player player(Room::bathroom, seeds);
  come_back_dripping(player);
  EXPECT_FALSE(player.game().exists<o_bathroom_water>());
}

TEST(Puddles, OneSavedAtAnImpossibleSpotDriesWithoutFreeingAnother) {
  // Spot 9 lies outside 0 to 5. Spot 5 is marked as taken beforehand, so that a release landing on
  // the last valid spot by mistake would show in the array below.
  Player player(Room::bathroom, owned_mop + puddle(0, 430, 500, 9) + "set pemma water_pos5 1");
  player.run("press 600 450\nmove o_bathroom_water\nrub 140\nexpect no o_bathroom_water");
  // A cell whose first value is -1 holds no puddle.
  EXPECT_EQ(player.saved("pemma", "water00"), -1);
  EXPECT_EQ(player.record()._water_pos, (std::array{-1, -1, -1, -1, -1, 1}));
}

TEST(Puddles, TheMopIsHeardWithoutABreakThoughAnotherPuddleLiesAway) {
  // The mop works on the first puddle while the second, far from the pointer, is updated in the
  // same frames and must not silence the cloth.
  Player player(Room::bathroom, owned_mop + puddle(0, 430, 500, 4) + puddle(1, 900, 600, 0));
  player.run("press 600 450\nmove o_bathroom_water");
  player.run("rub 10");
  EXPECT_TRUE(player.game().audio.is_playing(sd_cloth));
  // One line in the output means that the sound was started once and ran on; a stop and restart
  // between frames would add more.
  EXPECT_EQ(times(player.output(), "sound sd_cloth"), 1);
  player.wait(2);
  EXPECT_FALSE(player.game().audio.is_playing(sd_cloth)) << "held still";
}

TEST(Toilet, LeavingWhileSheSitsFillsHygieneAndCostsNoPaper) {
  Player player(Room::bathroom);
  player.run("tap 745 420\nuntil \"Toilet\"");
  // Lowered only after she sits down, so that the rise seen below must come from leaving.
  player.record()._mood[need_hygiene].level = 0.2;
  player.go_to(Room::mirror);
  EXPECT_GT(player.record()._mood[need_hygiene].level, 0.95);
  // The one roll she had is still there.
  EXPECT_EQ(player.saved("shop_bathroom", "inventory3"), 1);
}

TEST(Bathroom, WithoutEnergyNeitherTheBathNorTheMirrorOpens) {
  for (const std::string tap : {"tap 380 560", "tap 1205 300"}) {
    // A new player for each tap, since the panel opened by the first would still be up for the
    // second.
    Player player(Room::bathroom);
    player.record()._energy_amount = 0;
    player.run(tap + "\nwait 100\nexpect o_gui_panel_external\nexpect room 22");
  }
}

TEST(Teeth, AnySaveGivesSpecksThatCanAllBeBrushedAway) {
  struct Case {
    int dirt_number, marks, specks, seen;
  };
  // Each row gives the saved number, how many marks are saved, and the specks expected to exist
  // and to be visible. With 40 and no marks there are 12, all visible; with 0 and no marks there
  // are 7, none visible.
  for (const Case test : {Case{0, 0, 7, 0}, {5, 3, 5, 5}, {40, 0, 12, 12}, {0, 9, 12, 9}, {2, 6, 6, 6}}) {
    std::string seeds = fmt::format("set stats dirt_number {}\n", test.dirt_number);
    // The marks lie side by side, 5 apart: nine of them run from x 555 to 595, all at y 360.
    for (int mark = 0; mark < test.marks; ++mark)
      seeds += fmt::format(
          "set stats_pemma dirt_pos0{0} {1}\nset stats_pemma dirt_pos1{0} 360\n"
          "set stats_pemma dirt_pos2{0} 0.4\n",
          mark, 555 + 5 * mark);
    SCOPED_TRACE(seeds);
    Player player(Room::mirror, seeds);
    int seen = 0;
    for (const auto& speck : player.game().each<o_mirror_dirt>()) seen += speck.visible;
    EXPECT_EQ(player.game().count<o_mirror_dirt>(), test.specks);
    EXPECT_EQ(seen, test.seen);

    player.run("drag o_mirror_toothpaste_gui to 640 740 20\npress 450 740\nmove 1090 640\nrub 300");
    EXPECT_TRUE(player.record().brushed_teeth);
    // Unseen specks must go as well, or the first row would be left with its seven.
    EXPECT_FALSE(player.game().exists<o_mirror_dirt>());
  }
}

TEST(Mirror, ToolsWaitForTheirTurnAndServeOnce) {
  Player player(Room::mirror);
  for (const std::string early : {"o_mirror_soap", "o_mirror_glass", "450 740"}) {
    // None of the three may be picked up before the face is wet, so pressing them must leave the
    // player's hand free.
    player.run("press " + early);
    EXPECT_FALSE(player_is_busy(player.game())) << early;
    player.release();
  }
  player.run("press o_gui_mirror_washer\nwait 2\nexpect no o_mirror_washer\nrelease");
  // Let go away from her, the liquid does nothing; dropped on her in the next line, it finishes
  // the "Wash" step.
  player.run("drag o_mirror_liquid to 1700 400\nexpect no \"Wash\"\nwait 10");
  player.run("drag o_mirror_liquid to 964 600\nuntil no \"Wash\"");

  const auto& child = *player.game().first<o_mirror_pemma>();
  // The rub brings the foam to about half. The 50 frames after it, with the finger down but still,
  // must add nothing.
  player.run("press o_mirror_soap\nmove 964 500\nrub 99\nwait 50\nrelease");
  EXPECT_NEAR(child.foam_alpha, 0.5, 0.011) << "only moving lathers";
  // Half-done lathering has not yet used up the soap.
  EXPECT_EQ(player.record().stock(Item::face_soap).owned, 1);
  player.run("tap o_mirror_liquid\nuntil \"This item can only be used once during this activity!\"");
}

TEST(Mirror, TheHandOverTheBrushTouchesItsBristlesAllThroughItsBob) {
  Player player(Room::mirror);
  player.run("press o_mirror_toothpaste_gui\nmove 760 300 2");
  // The bristles of the brush in the cup, as drawn.
  const Box bristles = Box::between(player.game().at_design(450, 695), player.game().at_design(495, 760));
  // The hand moves up and down, so a single look could catch it at a lucky moment; each of 60
  // frames in a row is checked.
  for (int frame = 0; frame < 60; ++frame) {
    const auto* hand = find_hand(player.game(), hand_tap_and_swipe);
    // Stops the test here, because the next line reads through the pointer.
    ASSERT_TRUE(hand) << "frame " << frame;
    EXPECT_TRUE(bristles.contains(hand->pos)) << "frame " << frame << ": the finger at " << hand->pos.y;
    player.wait(1);
  }
  player.release();
}

// Each opening takes the item out of the saved stock, 1 to 0, without finishing the activity. It
// must be back at exactly 1 afterwards.
TEST(Refunds, WhatWasOpenedButNotFinishedComesBackOnce) {
  struct Case {
    Room room;
    std::string key, opening;
  };
  const Case cases[] = {
      {Room::mirror, "inventory2", "drag o_mirror_toothpaste_gui to 640 740 20"},
      {Room::bathtub, "inventory1",
       "tap o_bathtub_hair_clip 2\ntap o_bathtub_hair_clip\nwait 20\npress o_bathtub_shampoo\nmove 790 390\nrub 110\n"
       "release"},
  };
  for (const Case& test : cases)
    for (const bool quits : {false, true}) {
      Player player(test.room);
      player.run(test.opening);
      EXPECT_EQ(player.saved("shop_bathroom", test.key), 0);
      // The "left" run leaves the room and then quits as well. Were the item given back at both
      // moments, the stock would read 2.
      if (!quits) player.go_to(Room::bathroom);
      player.quit();
      EXPECT_EQ(player.saved("shop_bathroom", test.key), 1) << test.key << (quits ? " quit" : " left");
    }
}

// A child who cannot read does what the hands show, and only that.
TEST(Bath, TheFirstIsDoneByDoingWhatTheHandsShow) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "the first play takes a daily gift and a new player's larder";
  const std::string to_the_bath = new_players_route_to("include guided_bath.inc");
  // Both widths share the height 1080, which makes one 16:9 and the other 4:3, so the hands must
  // point correctly in either layout.
  for (const int width : {1920, 1440}) {
    Driver driver({.display = {width, 1080}});
    driver.run(to_the_bath);
    const Record& record = driver.game().record;
    do_what_the_hands_show(
        driver, [&] { return record._tutorial_bath_completed; }, 12, 110);
    // She may be gone from the tub by now, so -1 stands for no step in the message.
    const auto* her = driver.game().first<o_bathtub_pemma>();
    EXPECT_TRUE(record._tutorial_bath_completed)
        << width << " wide, in bath step " << (her ? static_cast<int>(her->step()) : -1);
  }
}

TEST(Bath, NoToolWorksBeforeItsStep) {
  Player player(Room::bathtub);
  // One tap leaves the clip step unfinished; the other baths tap it again before they reach for
  // the shampoo.
  player.run("tap o_bathtub_hair_clip\nwait 30");
  for (const std::string early : {"o_bathtub_shampoo", "o_bathtub_sponge", "1060 260"}) {
    player.run("press " + early);
    EXPECT_FALSE(player_is_busy(player.game())) << early;
    player.release();
  }
  player.run("press o_gui_bathtub_shower\nwait 2\nexpect no o_bathtub_shower");
}

TEST(Bath, APressBetweenSpongeAndShampooOnlyPicksUpTheSponge) {
  // With two bottles, one remains after the first is opened, so a press that reached the shampoo
  // again would have something to take.
  Player player(Room::bathtub, "set shop_bathroom inventory1 2");
  player.run("tap o_bathtub_hair_clip 2\ntap o_bathtub_hair_clip\nwait 20");
  player.run("press o_bathtub_shampoo\nmove 790 390\nrub 110\nrelease\nwait 20");
  player.run("press 1413 280\nwait 5\nexpect no o_gui_panel_external\nexpect \"Sponge\"");
}

TEST(Bath, ItPaysOnceAtAnyTimeStep) {
  // A step of 4 covers in one frame what a step of 1 covers in four, so anything granted per frame
  // at the end of a tool's work would show up as a second event or puddle.
  for (const double dt : {1, 4}) {
    Player player(Room::bathtub, "", {.dt = dt});
    player.run("tap o_bathtub_hair_clip 2\ntap o_bathtub_hair_clip\nwait 20");
    player.run("press o_bathtub_shampoo\nmove 790 390\nrub 110\nrelease");
    player.run("press o_bathtub_sponge\nmove 790 900\nrub 150\nmove 790 600\nrub 110\nrelease");
    // The shower is held until it disappears by itself; the script does not end it.
    player.run("press o_gui_bathtub_shower\nmove 1050 500\nwait 60\nmove 1050 800\nuntil no o_bathtub_shower\nrelease");
    player.run("press 1060 260\nmove 790 760\nrub 110\nrelease\nuntil room 22");
    EXPECT_EQ(player.times_sent("Used Bathtub Sponge"), 1);
    EXPECT_EQ(player.times_sent("Used Bathtub Towel"), 1);
    // One bottle at the start, none after the bath.
    EXPECT_EQ(player.saved("shop_bathroom", "inventory1"), 0);
    EXPECT_EQ(player.game().count<o_bathroom_water>(), 1);
  }
}

TEST(Bath, TheDuckSlidesOutAndBackAndQuacksOnEachWay) {
  Player player(Room::bathtub, "set shop_toys inventory5 1");
  const BathToy& duck = *player.game().first<BathToy>();
  const Point start = duck.pos;
  // The second tap comes while the duck is still sliding and must be ignored: it ends 44 units
  // out, not back at the start. Three taps in this test thus make two quacks.
  player.run("tap o_bathtub_duck\ntap o_bathtub_duck\nwait 60");
  EXPECT_NEAR(duck.pos.x, start.x + 44 * sf, 1e-6);
  player.run("tap o_bathtub_duck\nwait 60");
  // Exact equality, so that repeated trips cannot make it drift.
  EXPECT_EQ(duck.pos, start);
  EXPECT_EQ(times(player.output(), "sound sd_bathtub_quack"), 2);
}

}  // namespace
}  // namespace pemma
