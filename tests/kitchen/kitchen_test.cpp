/*
 * Plays the kitchen and its activities, the oven, blender, sink and fridge, through short scripts
 * of taps, drags and waits, and checks what ends up in the record or the save. A test seeds the
 * save with "set" lines, lets a Player carry out the steps, and compares stock, meals, plates and
 * energy afterwards. The Ending tests run each activity twice, once leaving for the kitchen and
 * once quitting, as the two may differ in what they save. Scripts name rooms by number: 12 is the
 * kitchen, 13 the sink and 14 the fridge.
 */
#include <fmt/format.h>

#include <set>

#include "characters/pemma/pemma.h"
#include "core/larder.h"
#include "economy/stock.h"
#include "rooms/kitchen/dishes.h"
#include "rooms/kitchen/sink/plates.h"
#include "support/child.h"
#include "support/player.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

using testing::Each;

// Seeds for the save. Each ends with a line break, so that they can be joined to one another or to
// further lines.
const std::string pizza = "set stats kitchen_food 4\nset stats kitchen_food_amount 3\n";
const std::string juicer = "set shop_home inventory7 1\n";
const std::string toaster = "set shop_home inventory6 1\n";
// Two plates on the pile with one mark of dirt each, the least that leaves something to wash on
// both.
const std::string two_plates = "set stats dish_number 2\nset stats dish_dirt00 1\nset stats dish_dirt16 1\n";

// Food can be given only to a child who is there and ready, so tests that drag something to her
// wait here first. She is looked up anew on each try, because she may not exist yet.
void wait_for_child(Player& player) {
  player.until([&] {
    const auto* her = player.game().first<o_pemma>();
    return her && !her->disabled && her->fully_visible();
  });
}

/// Every activity ends in the same way whether the room is left or the game is closed, but for what is made and not
/// carried: leaving takes it to the table, and closing the game leaves it in the machine.
class Ending : public testing::TestWithParam<const char*> {
 protected:
  // Compares the text through a string_view, as comparing two const char pointers would compare
  // addresses.
  static bool quitting() { return std::string_view(GetParam()) == "quit"; }
};
// The parameter is itself the last line of the script. It cannot serve as the test's name, since
// GoogleTest allows no spaces there, so the name comes from its index.
INSTANTIATE_TEST_SUITE_P(Kitchen, Ending, testing::Values("goto 12", "quit"),
                         [](const auto& way) { return way.index == 0 ? "Leaving" : "Quitting"; });

TEST_P(Ending, TheOvenGivesBackItsFoodOrHandsOverItsMeal) {
  struct Case {
    const char* steps;
    int bread, meal, servings, energy;
    // True where the meal is baked but still in the oven at the end, the one case in which leaving
    // and quitting differ.
    bool done_in_oven = false;
  };
  // The first two rows stop before the bread is done and get it back, with energy still at 3. The
  // third stops with the meal baked but not carried. The fourth taps the meal out onto the table
  // first, so both endings save the same: meal 0, three servings, energy 2.
  for (const Case& row : {Case{"wait 1", 1, -1, 0, 3}, Case{"tap wide 1009 334\nwait 100", 1, -1, 0, 3},
                          Case{"tap wide 1009 334\nwait 360", 0, 0, 3, 2, true},
                          Case{"tap wide 1009 334\nwait 360\ntap wide 1009 334\ntap o_oven_food", 0, 0, 3, 2}}) {
    SCOPED_TRACE(row.steps);
    Player player;
    // Bread has to be the only food owned, so that "Cook" can mean nothing else.
    for (const Item food : items_of(Tab::food))  // a new player's larder, also on a touch laptop
      if (food != Item::bread) player.record().stock(food).owned = 0;
    player.go_to(Room::oven);
    player.run(fmt::format("tap \"Cook\"\n{}\n{}", row.steps, GetParam()));
    // When quitting with the meal still in the oven, no meal is saved and energy stays at 3, but
    // the bread is gone all the same. Leaving takes the same meal to the table and brings energy
    // to 2.
    const bool left_in_oven = quitting() && row.done_in_oven;
    EXPECT_EQ(player.saved("shop_food", "inventory0"), row.bread);
    EXPECT_EQ(player.saved("stats", "kitchen_food"), left_in_oven ? -1 : row.meal);
    EXPECT_EQ(player.saved("stats", "kitchen_food_amount"), left_in_oven ? 0 : row.servings);
    EXPECT_EQ(player.saved("stats_pemma", "energy"), left_in_oven ? 3 : row.energy);
  }
}

TEST_P(Ending, TheBlenderGivesBackItsFruitOrHandsOverOneGlass) {
  struct Case {
    const char* steps;
    int melons, glass;
    bool made_in_jug = false;
  };
  // Stopped early, the blender returns the melon and fills no glass. Once o_juice exists the melon
  // is spent, and only an untapped jug at quitting leaves the glass unfilled.
  for (const Case& row :
       {Case{"wait 100", 1, -1}, Case{"until o_juice", 0, 2, true}, Case{"until o_juice\ntap o_juice", 0, 2}}) {
    SCOPED_TRACE(row.steps);
    // Unlocks the first fruit and fills the first glass beforehand, so the new juice must go into
    // the second, kitchen_glass1.
    Player player("set stats status_fruits0 1\nset stats kitchen_glass0 4");
    for (const Item fruit : items_of(Tab::fruits))  // a new player's, also on a touch laptop
      if (fruit != item_at(Tab::fruits, 0)) player.record().stock(fruit).unlocked = false;
    player.go_to(Room::juice);
    player.run(fmt::format("tap \"Blend\"\ntap wide 421 852\n{}\n{}", row.steps, GetParam()));
    EXPECT_EQ(player.saved("shop_fruits", "inventory0"), row.melons);
    const bool left_in_jug = quitting() && row.made_in_jug;
    EXPECT_EQ(player.saved("stats", "kitchen_glass1"), left_in_jug ? -1 : row.glass);
    // The third glass stays empty in all rows, which shows that one blending fills one glass.
    // Energy ends at 2 even where the melon comes back, unlike in the oven.
    EXPECT_EQ(player.saved("stats", "kitchen_glass2"), -1);
    EXPECT_EQ(player.saved("stats_pemma", "energy"), 2);
  }
}

TEST_P(Ending, TheSinkKeepsSoapAndSpongeOnlyForACleanPlate) {
  // Puts a plate in the sink, soaps it, rubs for a while and lets go before it is clean. The last
  // step checks that the sponge is already out of the stock at this point, so the ending is what
  // has to return it.
  const std::string half_a_plate =
      "drag o_sink_plate_mask to wide 1179 589\nwait 25\ndrag o_sink_soap_GUI to wide 950 330\nwait 30\n"
      "press o_sink_sponge_GUI\nmove o_sink_trash_parent 10\nrub 20\nrelease\nexpect shop_bathroom inventory5 0\n";
  // With no plate washed, soap and sponge both come back. With one washed they stay spent, though
  // the second plate is only half done. The other plate's mark, dish_dirt00, is still saved in
  // both cases.
  for (const int washed : {0, 1}) {
    Player player(Room::sink, two_plates);
    player.run((washed ? "include wash_plate.inc\n" : "") + half_a_plate + GetParam());
    EXPECT_EQ(player.saved("stats", "dish_number"), 2 - washed);
    EXPECT_EQ(player.saved("stats", "dish_dirt00"), 1);
    EXPECT_EQ(player.saved("shop_bathroom", "inventory4"), 1 - washed);
    EXPECT_EQ(player.saved("shop_bathroom", "inventory5"), 1 - washed);
  }
}

TEST(Kitchen, PropsSayWhyTheyRefuse) {
  struct Case {
    std::string seeds;
    const char* prop;
    const char* text;
  };
  // The oven and the toaster give the same answer for each other's food, because both need the
  // same free place on the table.
  const char* serve_first = "You must first serve the food that is already on top of the table!";
  const char* tutorial = "You must first finish the Tutorial before you can access this feature!";
  for (const Case& row : std::vector<Case>{
           {"set stats toaster 1", "o_kitchen_oven", serve_first},
           {toaster + pizza, "o_kitchen_toaster", serve_first},
           {toaster + "set shop_food inventory0 0", "o_kitchen_toaster", "Bread"},
           {"", "o_kitchen_juice_maker", "LOCKED UNTIL LEVEL 5"},
           {juicer + "set stats kitchen_glass0 0\nset stats kitchen_glass1 0\nset stats kitchen_glass2 0",
            "o_kitchen_juice_maker", "You can only have 3 glasses of juice at a time!"},
           {"set stats fridge_sprite_index 540", "o_kitchen_fridge",
            "You must first serve the fridge item that is already on top of the table!"},
           {"", "o_kitchen_pet_bowl", "Cat Food"},
           {"", "o_kitchen_oven", tutorial},
           {"", "o_kitchen_door_living", tutorial},
       }) {
    SCOPED_TRACE(row.prop);
    Player player(Room::kitchen, row.seeds);
    if (row.seeds.empty()) {  // a new player's kitchen, also on a touch laptop
      player.record().stock(Item::juicer) = {};
      player.record().stock(Item::cat_food).owned = 0;
    }
    // This compares pointers, not texts, and works because the tutorial rows use the very variable
    // above. A row that spelt the sentence out again could be played as if the tutorial were over.
    player.record()._tutorial_gave_energy = row.text != tutorial;
    // A step that fails throws, so this one line checks both the words shown and that the tap did
    // not lead out of the kitchen.
    EXPECT_NO_THROW(player.run(fmt::format("tap {}\nwait 30\nexpect \"{}\"\nexpect room 12", row.prop, row.text)));
  }
}

TEST(Kitchen, ADamagedSaveLeavesTheTableEmpty) {
  // Each value is out of its range, above or below. Kinds that do not exist put nothing on the
  // table, while counts are cut to their limits: 9 servings to 3, and 40 plates to 8.
  Player player(Room::kitchen,
                "set stats kitchen_food 12\nset stats kitchen_food_amount 9\nset stats kitchen_glass0 5\n"
                "set stats kitchen_glass1 -7\nset stats fridge_sprite_index 560\nset stats dish_number 40");
  EXPECT_NO_THROW(player.run("expect no TableItem"));
  EXPECT_EQ(player.record().kitchen_food_amount, 3);
  EXPECT_EQ(player.record().dish_number, 8);
}

TEST(Kitchen, FoodIsTakenOnlyAboveHerFeetAndOneThingAtATime) {
  Player player(Room::kitchen, "set stats toaster 1\nset stats fridge_sprite_index 541");
  wait_for_child(player);
  // Dropped too low to count as given to her, so the toast must still be there.
  player.run("wait 10\ndrag o_kitchen_toast to wide 1158 900\nwait 15");
  EXPECT_EQ(player.record().toaster, 1);

  // The second drag follows while she is still drinking, so it must be refused: the toast remains
  // and only one food counts as eaten.
  player.run("drag o_kitchen_fridge_item to o_pemma\ndrag o_kitchen_toast to o_pemma");
  EXPECT_EQ(player.game().first<o_pemma>()->state, pemma_state_drink);
  EXPECT_EQ(player.game().first<o_pemma>()->glass_fill_index, 5) << "milk";
  EXPECT_EQ(player.record().toaster, 1);
  EXPECT_EQ(player.record().foods_eaten, 1);
}

TEST(Kitchen, ABegunMealLeavesTwoPlatesOnce) {
  // Covers a meal with servings to spare and one on its last, each left at once or after the food
  // has gone. All four end with no meal and two plates; adding the plates both on eating and on
  // leaving would give four.
  for (const int servings : {3, 1}) {
    for (const char* then : {"goto 10", "until no o_kitchen_food\ngoto 10"}) {
      Player player(Room::kitchen, fmt::format("{}set stats kitchen_food_amount {}", pizza, servings));
      wait_for_child(player);
      player.run(fmt::format("drag o_kitchen_food to o_pemma\n{}", then));
      EXPECT_EQ(player.saved("stats", "kitchen_food"), -1) << servings << then;
      EXPECT_EQ(player.saved("stats", "dish_number"), 2) << servings << then;
    }
  }
}

TEST(Kitchen, EveryPlateIsDirtyAndThePileStopsAtEight) {
  Player player;
  for (int round = 0; round < 200; ++round) {
    player.record().dish_number = 0;
    // Seven plates fit, and of the next two only one does, which still counts as success. With the
    // pile at eight, one more is refused.
    for (const int plates : {7, 2}) EXPECT_TRUE(add_dirty_plates(player.game(), plates));
    EXPECT_FALSE(add_dirty_plates(player.game(), 1));
    ASSERT_EQ(player.record().dish_number, 8);
    ASSERT_THAT(player.record().dish_dirt, Each(testing::Contains(1)));
  }
}

TEST(Kitchen, TheBackButtonLeavesTheFurnitureUncoveredInBothLayouts) {
  // What must stay in sight, as drawn on the 16:9 screen.
  const std::vector<std::pair<Room, std::vector<Box>>> rooms{
      {Room::oven, {{292, 274, 1108, 883}, {245, 887, 1155, 1039}}},  // the dials and window; the open door
      {Room::fridge, {{454, 150, 1510, 1058}}},
      {Room::sink, {{326, 338, 1570, 1010}}},
  };
  for (const int width : {1920, 1440}) {
    for (const auto& [room, furniture] : rooms) {
      Player player(room, "", {.display = {width, 1080}});
      const Game& game = player.game();
      const auto* back = game.first<o_gui_exit>();
      ASSERT_NE(back, nullptr);
      // Here the button is taken as a round disc, so its centre must be further from the furniture
      // than this radius. For a box 100 wide, that is 36.
      const double radius = back->box().width() / 2 * 0.72;  // of the disc as drawn
      for (const Box& thing : furniture) {
        // The boxes are given for the wide screen, and at_design moves their corners to where the
        // layout of this width puts them.
        const Box shown =
            Box::between(game.at_design(thing.left, thing.top), game.at_design(thing.right, thing.bottom));
        EXPECT_GT(distance(back->pos, shown), radius) << "room " << static_cast<int>(room) << " at " << width;
      }
    }
  }
}

TEST(Sink, OnlyAMovingSpongeOnASoapedPlateCleans) {
  Player player(Room::sink, two_plates);
  const auto dirt = [&] { return player.game().first<o_sink_trash_parent>()->alpha; };
  // Let go away from the sink, the plate does not go in. The next line drops it in the right
  // place.
  player.run("drag o_sink_plate_mask to wide 700 900\nexpect no o_sink_plate_object");
  player.run("drag o_sink_plate_mask to wide 1179 589\nwait 25");
  player.run("press o_sink_sponge_GUI\nmove o_sink_trash_parent 5\nrub 10\nrelease");
  EXPECT_EQ(dirt(), 1);

  // The short move onto the dirt takes off 0.02, and holding the sponge still for 60 more takes
  // off nothing, so the alpha stays at 0.98.
  player.run("drag o_sink_soap_GUI to wide 950 330\npress o_sink_sponge_GUI\nmove o_sink_trash_parent 1\nwait 60");
  EXPECT_NEAR(dirt(), 0.98, 1e-6);
}

TEST(Sink, AnEmptyPileIsExplainedOnce) {
  Player player(Room::sink);
  // Waits for the panel, closes it with the back key, then leaves and returns. That the pile has
  // been explained must be remembered beyond one visit.
  EXPECT_NO_THROW(
      player.run("until o_gui_panel_external\nwait 60\nkey backspace\nuntil no o_gui_panel_external\n"
                 "goto 12\ngoto 13\nwait 10\nexpect no o_gui_panel_external"));
}

TEST(Sink, TheTutorialsLastPlateLeadsOnToThePark) {
  Player player("set stats dish_number 1\nset stats dish_dirt03 1");
  Record& record = player.record();
  // Set before the kitchen is entered, so that it opens at this step of the tutorial and shows its
  // hand.
  record._tutorial_gave_energy = record._tutorial_sink_sleep = record._tutorial_request_park = false;
  player.run(
      "goto 12\nexpect o_gui_hand\ntap o_kitchen_sink\nuntil room 13\nexpect no o_gui_exit\n"
      "include wash_plate.inc\nuntil room 12\nexpect o_tutorial_pemma");
  EXPECT_TRUE(record._tutorial_sink_sleep);
  EXPECT_TRUE(record._tutorial_request_park);
}

// A child who cannot read does what the hands show: each stroke of the sponge is carried where the hand carries it
// and rubbed there a moment, as long as a child rubs, before she lets go.
TEST(Sink, TheTutorialsPlatesAreWashedByDoingWhatTheHandsShow) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "the first play takes a daily gift and a new player's larder";
  const std::string to_the_sink = new_players_route_to("include guided_plate.inc");
  constexpr int strokes_a_plate = 6;
  constexpr int rubbed_for = 90;
  for (const int width : {1920, 1440}) {
    Driver driver({.display = {width, 1080}});
    driver.run(to_the_sink);
    const Game& game = driver.game();
    // An empty pile is not enough, as a plate may still be in the sink.
    const auto washed = [&] { return game.record.dish_number == 0 && !game.exists<o_sink_plate_object>(); };
    // Allows 16 gestures for two plates: for each, one for the plate, one for the soap and six
    // strokes. Hands that lead the child astray use these up before the plates are clean.
    const int gestures = do_what_the_hands_show(driver, washed, 2 * (2 + strokes_a_plate), rubbed_for);
    EXPECT_TRUE(washed()) << width << " wide: " << game.count<o_sink_trash_parent>() << " spots left, "
                          << game.record.dish_number << " plates on the pile, after " << gestures << " gestures";
  }
}

TEST(Oven, TheTutorialBakesBreadAlone) {
  // Owns and unlocks the second food too, so that it is the tutorial that refuses it and not an
  // empty larder.
  Player player(Room::oven, "set shop_food inventory1 1\nset stats status_food1 1");
  player.record()._tutorial_gave_energy = false;
  // Scrolls to the second food and taps its button, which must do nothing. The handle then goes
  // back up, and the first food is accepted.
  player.run("drag o_oven_gui to wide 1535 440\ntap o_oven_gui_button_gui 2");
  EXPECT_NO_THROW(
      player.run("expect no \"Oven\"\ndrag o_oven_gui to wide 1535 300\ntap o_oven_gui_button_gui 1\n"
                 "expect \"Oven\""));
}

TEST(Fridge, EveryReadyItemCanBeReachedAndArrivesAsItself) {
  std::string seeds;
  for (int index = 0; index < 11; ++index) seeds += fmt::format("set shop_refreshments inventory{} 1\n", index);
  Player player(seeds);
  std::set<int> fetched;
  for (int place = 1; place <= 35; ++place) {
    if (place >= 15 && place <= 26) continue;  // the raw foods
    // Goes straight to the fridge, because its door in the kitchen refuses while the item fetched
    // last is still on the table.
    player.run(fmt::format("goto 14\ntap o_fridge_food {}\nuntil room 12", place));
    const int number = player.record().fridge_sprite_index;
    EXPECT_FALSE(owns(player.game(), snack_numbered(number).item));
    fetched.insert(number);
  }
  // Places 1 to 35 without the twelve from 15 to 26 make 23. Two places that gave the same item
  // would make the set smaller.
  EXPECT_EQ(fetched.size(), 23U);
}

TEST(Fridge, AnOwnedItemLightsUpUnderTheFinger) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "on a touch laptop nothing is pressed before the release";
  // Starts a new player for each picture, so that the step is the only difference between them. A
  // press keeps the finger down while the picture is taken.
  const auto picture_after = [](const char* step) {
    Player player(Room::fridge, "set shop_refreshments inventory0 1\n");
    EXPECT_TRUE(owns(player.game(), Item::orange_juice));
    player.run(step);
    return player.screenshot();
  };
  const std::string untouched = picture_after("wait 1");
  // Pressing where no item lies must change nothing, which shows that the difference below comes
  // from the item and not from the press. Comparing inside EXPECT_TRUE keeps the image data out of
  // a failure message.
  EXPECT_TRUE(picture_after("press 960 60") == untouched);
  EXPECT_FALSE(picture_after("press o_fridge_food 27") == untouched);  // the orange juice
}

}  // namespace
}  // namespace pemma
