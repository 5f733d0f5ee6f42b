/*
 * Drives a simulated player and checks the controls drawn over the rooms: clocks, progress bars,
 * room buttons, the inventory column, pointing hands and the back button. The clock and bar tests
 * call their functions directly; the others build a Player, set flags straight in its Record where
 * a situation needs them, then tap, press or move, and read the Game and Record back. Items and
 * hands move over time, so the length of a wait is often part of what is tested.
 */
#include "ui/hud/hud.h"

#include <set>
#include <string>

#include "characters/hands.h"
#include "drive/screen.h"
#include "support/player.h"
#include "ui/bag/quick_use.h"
#include "ui/hud/activity_bar.h"
#include "ui/hud/back_button.h"
#include "ui/hud/button_general.h"
#include "ui/hud/inventory.h"
#include "ui/hud/minigame_bars.h"
#include "ui/hud/top_bar.h"

namespace pemma {
namespace {

// The button must exist in the player's current room, as the pointer that the lookup returns is
// read at once.
void tap(Player& player, HudButton role) { player.tap(find_hud_button(player.game(), role)->pos); }

// Asks the gate that holds back taps, so the answer is the same whichever dialog is up.
bool dialog_is_open(Player& player) { return blocked(player.game(), TapGate::dialog); }

TEST(HudClocks, RoundAsEachShould) {
  const std::pair<double, const char*> naps[]{{1200, "20:00"}, {723, "12:03"}, {299.6, "05:00"}, {0.4, "00:00"}};
  for (const auto& [seconds_left, text] : naps) {
    Record record;
    // Turns the seconds left back into a fill level: 1200 left is an empty refill, 723 left is 1 -
    // 723 / 1200, or 0.3975 of the maximum. The text rounds to the nearest second, so 299.6 reads
    // 05:00 and 0.4 reads 00:00.
    record._energy_refresh = Record::_max_energy * (1 - seconds_left / 1200);
    EXPECT_EQ(refill_countdown_text(record), text);
  }
  // These count frames, 60 to a second, and round up where the refill clock rounds to the nearest:
  // 61 frames are a little over a second and read 00:02, and 3541 are 59.02 seconds and read
  // 01:00.
  const std::pair<double, const char*> games[]{{900, "00:15"}, {61, "00:02"}, {0, "00:00"}, {3541, "01:00"}};
  for (const auto& [frames, text] : games) EXPECT_EQ(sc_draw_timer_left(frames), text);
}

TEST(ActivityBar, FillsWhetherTheValueRisesOrFalls) {
  // The share is the way gone from initial to max, so it also works downwards: from 1 to 0.15, a
  // current of 0.575 is 0.425 / 0.85, or 0.5. Going the wrong way, from 2 to 3 with a max of 0,
  // gives 0 and not a negative share. The last row expects 0 as well, though its current has
  // reached its max.
  const std::pair<Activity, double> cases[]{
      {{.current = 45, .max = 180}, 0.25},
      {{.current = 180, .max = 180}, 1},
      {{.initial = 1, .current = 0.575, .max = 0.15}, 0.5},
      {{.initial = 2, .current = 3, .max = 0}, 0},
      {{.initial = 2, .current = 0, .max = 0}, 0},
  };
  for (const auto& [activity, share] : cases) EXPECT_NEAR(activity.share_done(), share, 1e-9) << activity.current;
}

TEST(HudButtons, DuringTheTutorialLeadOnlyWhereItDoes) {
  struct Case {
    HudButton button;
    bool Record::*raised;
    bool Record::*lowered;
    // Empty where the tutorial must refuse the button: the player then stays in the fridge room
    // and gets a dialog instead.
    std::optional<Room> leads_to;
  };
  const Case cases[]{
      {HudButton::bathroom, &Record::_tutorial_request_toilet, &Record::_tutorial_toilet, Room::bathroom},
      {HudButton::bathroom, &Record::_tutorial_toilet, &Record::_tutorial_toy, {}},
      {HudButton::kitchen, &Record::_tutorial_part2_sleep, &Record::_tutorial_sink_sleep, Room::kitchen},
      {HudButton::bedroom, &Record::_tutorial_part2_park, &Record::_tutorial_sleep_bed, Room::bedroom},
      {HudButton::bedroom, &Record::_tutorial_toy, &Record::_tutorial_toilet, {}},
      {HudButton::living, &Record::_tutorial_request_toilet, &Record::_tutorial_toilet, {}},
      {HudButton::map, &Record::_tutorial_initial_dress, &Record::_tutorial_initial_shop, Room::worldmap},
      {HudButton::map, &Record::_tutorial_initial_shop, &Record::_tutorial_toy, {}},
  };
  for (const Case& one : cases) {
    // A new player for each row, so that the flags raised for one step of the tutorial do not
    // linger into the next.
    Player player(Room::fridge);
    player.record()._tutorial_gave_energy = false;
    // The member pointers pick the flags of the row: one step already reached, and a later one not
    // yet. Together with _tutorial_gave_energy being false, they place the player at one point of
    // the tutorial.
    player.record().*one.raised = true;
    player.record().*one.lowered = false;
    tap(player, one.button);
    EXPECT_EQ(player.record()._next_room, one.leads_to.value_or(Room::fridge)) << &one - cases;
    EXPECT_EQ(dialog_is_open(player), !one.leads_to) << &one - cases;
  }
}

TEST(HudButtons, SlidingOffCancelsEvenIfTheFingerComesBack) {
  Player player(Room::living);
  const Point kitchen = find_hud_button(player.game(), HudButton::kitchen)->pos;
  player.press(kitchen);
  // Far enough down to leave the button. Coming back before the release must not arm it again, and
  // the idle curtain shows that no change of room has begun.
  player.move(kitchen + Point{0, 45});
  player.move(kitchen);
  player.release();
  EXPECT_TRUE(player.game().curtain_idle());
}

TEST(TopBar, TheCoinPlusOpensTheShopAndSaysSo) {
  Player player(Room::living);
  player.run("tap wide 627 50\nwait 2");
  EXPECT_TRUE(blocked(player.game(), TapGate::shop));
  // Exactly one message, so a tap that reported itself twice would fail here too.
  EXPECT_EQ(player.times_sent("Clicked on GUI plus, to buy Coins"), 1);
}

TEST(HudButtons, LosingTheFocusPausesPlayButNotTheHomeScreenOrTheShop) {
  for (const auto& [room, pauses] : {std::pair{Room::cards, true}, {Room::logo, false}, {Room::shop, false}}) {
    Player player(room);
    player.run("focus off\nwait 2");
    // A touch laptop folded into a tablet loses the focus without a pause.
    EXPECT_EQ(player.record().paused, pauses && !player.record()._demo2in1) << static_cast<int>(room);
  }
}

TEST(Hud, ShieldsTheRoomOnlyWhereAControlShows) {
  Player player(Room::fridge, "", {.display = {1440, 1080}});
  Game& game = player.game();
  // Moves the finger first, because both questions are about where it is now and not about a point
  // passed to them.
  const auto shielded = [&](Point at) {
    player.move(at);
    return sc_is_touching_gui_buttons(game) || sc_is_touching_welcome_pack(game);
  };
  // Measured from the right edge of the room, so it follows the width of the display, here a 4:3
  // one.
  const Point trophy{game.room_size.x - 38 * sf, 581 * sf};
  // Ten units apart, these two points lie on either side of the lower edge of a shielded area.
  EXPECT_TRUE(shielded(game.at_design(790, 80)));
  EXPECT_FALSE(shielded(game.at_design(790, 90)));
  EXPECT_TRUE(shielded(game.at_design(408, 51)));
  EXPECT_FALSE(shielded(game.at_design(518, 51))) << "the inventory button has faded out";
  EXPECT_FALSE(shielded(trophy));
  // Created only now, after the checks that expect no shield, so that it cannot affect them.
  EXPECT_TRUE(shielded(game.create<o_gui_exit>(Point{400, 300}).pos));

  player.go_to(Room::living);
  EXPECT_TRUE(shielded(game.at_design(518, 51)));
  EXPECT_EQ(shielded(trophy), !game.record._demo2in1) << "a touch laptop has no trophy button";
}

TEST(Inventory, DropsItsItemsIntoAColumnAndTakesThemBack) {
  Player player(Room::living);
  Game& game = player.game();
  tap(player, HudButton::inventory);
  player.wait(33);
  // The items come out one after another: three of the four exist by now, and the fourth appears
  // during the next wait.
  EXPECT_EQ(game.count<o_gui_inventory>(), 3);
  player.wait(40);
  std::vector<std::pair<Item, int>> column;
  // Reads where each item is heading, not where it is, and divides by sf to get unscaled units.
  // The column fills from the bottom up in steps of 168: 723, 555, 387, 219.
  for (const auto& item : game.each<o_gui_inventory>())
    column.emplace_back(item.item, rounded(item.destination_y / sf));
  EXPECT_THAT(column,
              testing::ElementsAre(std::pair{Item::balloons, 723}, std::pair{Item::lollipop, 555},
                                   std::pair{Item::energy_potion, 387}, std::pair{Item::happiness_potion, 219}));

  player.key(&Input::back_key);
  // Tapped right after the back key, while the items are still on their way in. The button must
  // ignore this, or there would be items again after the wait.
  tap(player, HudButton::inventory);
  player.wait(60);
  EXPECT_FALSE(game.exists<o_gui_inventory>()) << "it does not reopen while items fly back";
  EXPECT_FALSE(inventory_veil_is_up(game) || game.record.paused);
}

TEST(Inventory, OpenedWhileItemsFlyBackStillShowsOneOfEach) {
  Player player(Room::living);
  Game& game = player.game();
  open_inventory(game);
  player.wait(70);
  close_inventory(game);
  player.wait(3);
  // Calls the function itself, since the button does not reopen the inventory while items fly
  // back. Only a few moments have passed since closing, so old items and new ones can be out
  // together.
  open_inventory(game);
  player.wait(130);
  std::vector<Item> out;
  // Items still flying back are left out, so what remains must be one full set in its usual order,
  // without doubles.
  for (const auto& item : game.each<o_gui_inventory>())
    if (!item.flying_back) out.push_back(item.item);
  EXPECT_THAT(out, testing::ElementsAre(Item::balloons, Item::lollipop, Item::energy_potion, Item::happiness_potion));
}

TEST(LevelHeart, SparklesForFiveSwings) {
  Player player(Room::fridge);
  cheer_level_heart(player.game());
  // Checked on both sides of the end: still swinging after 49, over after 50, which makes ten for
  // each of the five swings. At rest, exp_turns is -1.
  player.wait(49);
  EXPECT_GE(player.record().exp_turns, 0);
  player.wait(1);
  EXPECT_EQ(player.record().exp_turns, -1);
}

TEST(Hands, TheScreenHandDrawsBackFromItsTargetEvenWhilePaused) {
  const std::pair<double, Point> cases[]{
      {pointing_down, {0, -1}}, {pointing_up, {0, 1}}, {pointing_left, {1, 0}}, {pointing_right, {-1, 0}}};
  Player player(Room::fridge);
  player.record().paused = true;
  const Point rest{300, 300};
  // Here away is the direction opposite to the pointing. For pointing_down it is {0, -1}: the hand
  // is first 40 * sf above its rest, then 5 * sf below it, having passed the target. The rows
  // share one player, so the waits count from each new call.
  for (const auto& [angle, away] : cases) {
    sc_set_gui_hand(player.game(), rest, 1, angle);
    player.wait(20);
    EXPECT_LT(distance(player.record().gui_hand.pos, rest + away * 40 * sf), 1e-6) << angle;
    player.wait(23);
    EXPECT_LT(distance(player.record().gui_hand.pos, rest - away * 5 * sf), 1e-6) << angle;
  }
}

TEST(Hands, ANewPointerReplacesTheOldOneAndLeavesOtherHands) {
  Player player(Room::fridge);
  Game& game = player.game();
  game.create<o_gui_hand>(Point{100, 100}, hand_tap_to_clean);
  sc_create_gui_tutorial(game, {200, 200});
  sc_create_gui_tutorial(game, {300, 300});
  // One cleaning hand and one pointer. The pointer that is left must be the later one, at x 300.
  EXPECT_EQ(game.count<o_gui_hand>(), 2);
  EXPECT_EQ(find_hand(game, hand_tutorial_pointer)->pos.x, 300);
}

// Whatever a child taps must lie clear of the back button, and the button must be wholly seen, in both layouts.
// Only scenery may lie under it.
TEST(BackButton, CoversNothingThatIsTappedInAnyLayout) {
  // Matched by class name, so a new kind of picture in one of these rooms is checked until it is
  // named here.
  const std::set<std::string> scenery{
      "Object",                   // a plain picture, which takes no taps
      "o_park_tree_parent",       // swaying trees
      "o_balloons_cloud_parent",  // drifting clouds
      "o_book",                   // the open book, whose answers are kept clear one by one
      "o_basketball_pemma",       // she throws at a tap anywhere but on the button
  };
  for (const int width : {1920, 1440}) {
    Player player("", {.display = {width, 1080}});
    Game& game = player.game();
    for (const Room room : {Room::tv, Room::park, Room::book, Room::cards, Room::balloons, Room::crane, Room::icecream,
                            Room::swing, Room::basketball}) {
      player.go_to(room);
      // Gives what slides or fades in time to arrive, so that the boxes are compared where a child
      // would tap.
      player.wait(120);
      const std::string where = std::to_string(width) + " wide, room " + std::to_string(game.room_number());
      ASSERT_EQ(game.count<o_gui_exit>(), 1) << where;
      const o_gui_exit& back = *game.first<o_gui_exit>();
      // The button is drawn at 0.72 of its box, so this smaller box is what must be wholly inside
      // the room. The distances below use the full box, which is stricter.
      const Box shown = Box::around(back.pos, back.box().width() * 0.72 / 2, back.box().height() * 0.72 / 2);
      EXPECT_TRUE(game.room_box().contains(shown.top_left()) && game.room_box().contains({shown.right, shown.bottom}))
          << where;
      for (const Instance& other : game.each<Instance>()) {
        const Box box = other.box();
        // Passes over the button itself, things without a width, and things that are fully
        // transparent.
        if (&other == &back || box.width() == 0 || other.alpha == 0 || scenery.contains(drive::class_name(other)))
          continue;
        EXPECT_GT(distance(box, back.box()), 4) << drive::class_name(other) << " at " << where;
      }
    }
  }
}

}  // namespace
}  // namespace pemma
