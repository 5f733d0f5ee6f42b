/*
 * Walks through the world map, the park and the pool with a simulated player and checks what can
 * be tapped, when, and where it leads. Tutorial flags and the child's state are written into the
 * record or the game first, and taps and scripted waits then show which dialogs open and which
 * room comes next. Layout tests run on a wide and a narrow display, comparing boxes in room,
 * screen or design coordinates. Long runs with several time steps check that motion stays within
 * bounds.
 */
#include <algorithm>
#include <set>

#include "assets/sounds/weather.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "core/controls/tap_gate.h"
#include "drive/screen.h"
#include "outdoors/booth.h"
#include "outdoors/map/label.h"
#include "outdoors/map/location.h"
#include "outdoors/park/gift_box.h"
#include "outdoors/pool/ball.h"
#include "outdoors/pool/rainy_cloud.h"
#include "outdoors/pool/swimmer.h"
#include "support/player.h"
#include "ui/dialogs/panel.h"
#include "ui/hud/back_button.h"
#include "ui/hud/hud.h"

namespace pemma {
namespace {

// Gives dlg_none when no panel is open, so a test can compare refusals and admissions in the same
// way.
DialogType open_dialog(Game& game) {
  const auto* panel = game.first<o_gui_panel_external>();
  return panel ? panel->dialog_type : dlg_none;
}

// The swimmer needs some frames in the room before she can be tapped, and she swims only after her
// jump. Callers can therefore rely on her being in the water.
void dive_in(Player& player) {
  player.go_to(Room::pool);
  player.run("wait 25\ntap o_pool_pemma");
  player.until([&] { return player.game().first<o_pool_pemma>()->swimming(); });
}

// Runs a test once for each display width, 1920 and 1440, at the same height of 1080.
class InLayout : public testing::TestWithParam<int> {
 protected:
  static DriverOptions options() { return {.display = {GetParam(), 1080}}; }
};
INSTANTIATE_TEST_SUITE_P(Outdoors, InLayout, testing::Values(1920, 1440));

TEST_P(InLayout, NoTapReachesTwoPlacesOrBooths) {
  Player player("", options());
  player.run("network on\nads ready");
  Game& game = player.game();
  for (const auto& [room, expected] : {std::pair{Room::worldmap, 6U}, {Room::park, 7U}, {Room::pool, 3U}}) {
    player.go_to(room);
    std::vector<Box> boxes;
    for (const auto& place : game.each<Location>()) boxes.push_back(place.box());
    for (const auto& booth_or_door : game.each<Entrance>()) boxes.push_back(booth_or_door.box());
    for (const auto& gift : game.each<o_park_gift_box>()) boxes.push_back(gift.box());
    for (const auto& back : game.each<o_gui_exit>()) boxes.push_back(back.box());
    // The exact count keeps the test from passing on an empty or incomplete list. A place added to
    // one of these rooms has to be counted here as well.
    ASSERT_EQ(boxes.size(), expected);

    const double reach = room == Room::worldmap ? 2 * factor : 2;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_TRUE(game.room_box().contains(boxes[i].centre())) << i << " in room " << game.room_number();
      // Each pair is compared once. A tap may miss a box by up to the reach and still count, so
      // two boxes must lie more than twice that apart: with a reach of 2, over 4 units. Then no
      // point is within reach of both.
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_GT(distance(boxes[i], boxes[j]), 2 * reach) << i << " and " << j << " in room " << game.room_number();
    }
  }
}

TEST_P(InLayout, TheSwingIsWhollyOnScreenAndClearOfTheNotepad) {
  Player player(Room::pool, "", options());
  player.wait(30);
  Game& game = player.game();
  const Box swing = game.first<Booth>()->box();
  EXPECT_LE(swing.right, game.room_size.x);
  for (double x = swing.left; x <= swing.right; x += 10)
    for (double y = swing.top; y <= swing.bottom; y += 10) {
      // The pointer is set directly, without a press, so the grid of points can be tested without
      // starting anything in the room.
      game.input.screen_pointer = {x, y};
      ASSERT_FALSE(sc_is_touching_welcome_pack(game)) << x << " " << y;
    }
}

TEST(WorldMap, TheFarEndOfTheParksNamePlateOpensThePark) {
  Player player(Room::worldmap);
  // The spot is scaled like the plate itself, so it stays near the plate's end if the scale
  // changes.
  player.tap(plate_spot(player.game(), park_plate) + Point{-110, 30} * sf);
  EXPECT_EQ(player.times_sent("Tried to enter 'Park' location"), 1);
}

TEST(WorldMap, TheTutorialDecidesWhichPlacesOpen) {
  struct Case {
    bool living, initial_dress, initial_shop, shop_tab, finished;
    std::set<std::string> open;
  };
  // The stages follow the tutorial's progress. In the second one no place may open at all, and
  // after the tutorial all six do.
  for (const Case& stage : std::vector<Case>{
           {false, false, false, false, false, {"Home"}},
           {true, false, false, false, false, {}},
           {true, true, false, false, false, {"Shop"}},
           {true, true, true, true, false, {"Park"}},
           {true, true, true, true, true, {"Home", "Park", "Shop", "Cinema", "Dentist", "Farm"}},
       }) {
    // A fresh player for each stage keeps the flags and visits of one from reaching the next. The
    // flags are set before the map is entered.
    Player player;
    Record& record = player.record();
    record._tutorial_living = stage.living;
    record._tutorial_initial_dress = stage.initial_dress;
    record._tutorial_initial_shop = stage.initial_shop;
    record._tutorial_shop_tab = stage.shop_tab;
    record._tutorial_gave_energy = stage.finished;
    player.go_to(Room::worldmap);

    std::set<std::string> opened;
    for (const auto& place : player.game().each<Location>()) {
      player.tap(place.box().centre() + Point{0, 20});
      const auto* preview = player.game().first<o_gui_panel_external>();
      // A place that is still closed shows no preview, so it is left out of the set.
      if (!preview) continue;
      opened.insert(preview->content.text);
      // The preview has to be gone before the next place is tapped, and BACK keeps the player on
      // the map.
      player.run("wait 45\ntap \"BACK\"\nuntil no o_gui_panel_external");
    }
    EXPECT_EQ(opened, stage.open);
  }
}

// Compares in screen coordinates, since the fingers' paths are given on the screen while a thing's
// box may be in the room's.
bool lies_on(const Game& game, const Instance& thing, Point point) {
  return drive::box_on_screen(game, thing, thing.box()).contains(point);
}

/// The tutorial before her games in the park.
void before_the_games(Record& r) {
  r._tutorial_part2_park = r._tutorial_sleep_bed = r._tutorial_part2_sleep = r._tutorial_sink_sleep = false;
}

// Each visit of the tutorial that points at a place: its preview points at GO! over itself, through the whole bob,
// and the place's finger waits under it unseen, so that a child who cannot read finds her way on. BACK gives the
// place its finger back.
TEST_P(InLayout, TheTutorialsPreviewPointsAtGoAndBackGivesThePlaceItsFinger) {
  struct Visit {
    const char* why;
    void (*stage)(Record&);
    const char* place;
    Room goes_to;
  };
  // Each stage as far as the tutorial has come then.
  const Visit visits[]{
      {"the first visit, home",
       [](Record& r) {
         before_the_games(r);
         r._tutorial_worldmap = r._tutorial_living = false;
       },
       "o_worldmap_house", Room::living},
      {"the first shopping",
       [](Record& r) {
         before_the_games(r);
         r._tutorial_initial_shop = r._tutorial_shop_tab = r._tutorial_initial_park = false;
       },
       "o_worldmap_shop", Room::shop},
      {"the first park",
       [](Record& r) {
         before_the_games(r);
         r._tutorial_initial_park = false;
       },
       "o_worldmap_park", Room::park},
      {"the game of cards", [](Record& /*r*/) {}, "o_worldmap_park", Room::park},
  };
  for (const Visit& visit : visits) {
    SCOPED_TRACE(visit.why);
    Player player("", options());
    const Game& game = player.game();
    player.record()._tutorial_gave_energy = player.record()._tutorial_played_balloon = false;
    // The stage is applied after the common flags and before the map opens, because the map sets
    // up its finger from the record.
    visit.stage(player.record());
    player.go_to(Room::worldmap);
    // Taps the narrator's lines away one at a time. The limit of ten keeps a narrator who never
    // finishes from hanging the test.
    for (int line = 0; line < 10 && blocked(game, TapGate::narrator); ++line) player.run("wait 60\ntap 20 600");
    player.run("until no o_tutorial_pemma\nwait 40");
    const Instance& place = *drive::instances_named(game, visit.place).front();
    ASSERT_EQ(finger_paths(game).size(), 1U);
    ASSERT_NE(find_hand(game, hand_tutorial_pointer), nullptr);

    player.run("tap hand\nuntil o_gui_panel_external\nwait 45");
    const Instance& go = *drive::instances_named(game, "o_gui_button_external").back();
    const auto fingers = finger_paths(game);
    ASSERT_EQ(fingers.size(), 1U) << "the place's finger is not shown under its preview";
    EXPECT_TRUE(player.record().gui_hand.over_dialogs);
    // The finger bobs between its rest and its far end. Both must lie on GO!, or a child tapping
    // the fingertip at the wrong moment would miss it.
    EXPECT_TRUE(lies_on(game, go, fingers[0].rest) && lies_on(game, go, fingers[0].far_end));

    player.run("tap \"BACK\"\nuntil no o_gui_panel_external");
    EXPECT_FALSE(player.record().show_gui_hand);
    const o_gui_hand* hand = find_hand(game, hand_tutorial_pointer);
    ASSERT_NE(hand, nullptr);
    // The height at which the finger's bob starts is used, since its current height depends on the
    // frame.
    EXPECT_TRUE(place.is_near({hand->pos.x, hand->start_y}));

    // This time the far end of the bob is tapped, first on the place and then on the preview,
    // where the finger has to lead into the room.
    player.run("aim far\ntap hand\nuntil o_gui_panel_external\nwait 45\ntap hand");
    player.until_room(visit.goes_to);
  }
}

TEST(WorldMap, ABlownAwayCloudTakesNoTapUntilItIsBack) {
  Player player(Room::worldmap);
  // Returns the total so far and not the taps since the last call, so an ignored tap shows as an
  // unchanged number.
  const auto taps_taken_after = [&](int frames) {
    player.wait(frames);
    player.run("tap 136 165");
    return player.times_sent("Clicked on Worldmap clouds");
  };
  EXPECT_EQ(taps_taken_after(30), 1);
  EXPECT_EQ(taps_taken_after(10), 1) << "vanishing";
  EXPECT_EQ(taps_taken_after(220), 1) << "fading in";
  // The cloud takes a tap again only after the 10, 220 and 25 frames have passed, and the total
  // rises to 2.
  EXPECT_EQ(taps_taken_after(25), 2);
}

TEST(WorldMap, SheWishesOnlyWhileSheCanPlayAndTheWishOutlastsHerVisit) {
  Player player(Room::worldmap);
  Record& record = player.record();
  record._can_play = false;
  // Ten seconds at 60 frames a second pass without a wish while she cannot play.
  player.run("wait 600\nexpect no o_pemma_worldmap_request");
  record._can_play = true;

  std::set<MiniGame> wishes;
  for (int visit = 0; visit < 30; ++visit) {
    record.intro_request_cooldown = 1800;
    // Starting the count at 530 brings the wish on the tenth frame, so thirty visits can be tried
    // without long waits.
    record.worldmap_request_steps = 530;
    player.run("wait 9\nexpect no o_pemma_worldmap_request\nwait 1\nexpect o_pemma_worldmap_request");
    player.run("until no o_pemma_worldmap_request");
    // The wish is read after its bubble has gone, which also shows that it outlasts the bubble.
    wishes.insert(record.intro_request);
  }
  // A missing wish must not count as one of the five kinds that thirty visits have to bring.
  wishes.erase(game_none);
  EXPECT_GE(wishes.size(), 5U);
  EXPECT_FALSE(wishes.contains(game_book));
}

TEST(Park, EachBoothAdmitsOrRefusesByItsOwnRules) {
  using Change = void (*)(Game&);
  const Change rested = [](Game&) {};
  const Change in_bed = [](Game& game) { game.first<o_pemma>()->state = pemma_state_asleep; };
  // Being worn out includes being asleep, so a booth that admits this child ignores both sleep and
  // energy.
  const Change worn_out = [](Game& game) {
    game.first<o_pemma>()->state = pemma_state_asleep;
    game.record._can_play = false;
    game.record._energy_amount = 0;
  };
  struct Case {
    std::string booth;
    bool finished;
    Change child;
    DialogType refusal;
    // The default suits the refusals, where a dialog opens and the next room is still the park.
    // Admissions name their own room.
    Room goes_to = Room::park;
  };
  // The same worn-out child meets different answers: basketball says she is out of energy after
  // the tutorial but that she must rest during it, while cards and toys let her in after it.
  for (const Case& tap : std::vector<Case>{
           {"basketball", true, rested, dlg_none, Room::basketball},
           {"basketball", true, in_bed, dlg_must_rest},
           {"basketball", true, worn_out, dlg_out_of_energy},
           {"basketball", false, rested, dlg_attention},
           {"basketball", false, worn_out, dlg_must_rest},
           {"icecream", false, rested, dlg_none, Room::icecream},
           {"icecream", false, worn_out, dlg_must_rest},
           {"icecream", true, worn_out, dlg_out_of_energy},
           {"cards", true, worn_out, dlg_none, Room::cards},
           {"cards", false, rested, dlg_must_rest},
           {"toys", true, worn_out, dlg_none, Room::crane},
           {"toys", false, rested, dlg_attention},
           {"balloon", true, in_bed, dlg_none, Room::balloons},
           {"balloon", false, rested, dlg_attention},
       }) {
    SCOPED_TRACE(tap.booth + (tap.finished ? " after the tutorial" : " in the tutorial"));
    Player player(Room::park);
    Game& game = player.game();
    game.first<o_pemma>()->place_at(game.at_design(900, 1000));
    game.record._tutorial_gave_energy = tap.finished;
    tap.child(game);
    player.run("tap o_park_" + tap.booth);
    EXPECT_EQ(open_dialog(game), tap.refusal);
    EXPECT_EQ(game.record._next_room, tap.goes_to);
  }
}

TEST(Park, ACarThatNobodyTapsDrivesOffAndAnotherComes) {
  Player player(Room::park, "", {.dt = 4});
  // The first car must come and go untouched before the second is awaited. The tutorial's flag for
  // the car stays unset, since nobody tapped one.
  player.run("until o_park_car\nuntil no o_park_car\nuntil o_park_car");
  EXPECT_FALSE(player.record()._tutorial_car);
}

TEST(Park, TheGiftBoxDoesNotComeBackOnceTheVideoHasGone) {
  Player player;
  // The video is withdrawn for 25 frames and then offered again. The box must stay invisible after
  // that, and a tap on it must open nothing.
  player.run("network on\nads ready\ngoto 8\nads none\nwait 25\nads ready\nwait 25\ntap o_park_gift_box");
  EXPECT_EQ(player.game().first<o_park_gift_box>()->alpha, 0);
  EXPECT_EQ(open_dialog(player.game()), dlg_none);
}

/// Whether a point of the design space lies on the water as it is drawn: a rectangle with round corners.
bool in_basin(Point at) {
  constexpr Box straight_part{620, 838, 1300, 915};
  // The distance beyond the straight part is measured in corner radii, 130 across and 120 down, so
  // the corners are quarter ellipses. The point (555, 778) gives 0.5 and 0.5, a sum of 0.5, and is
  // in the water. The point (510, 738) gives about 0.85 and 0.83, a sum of 1.41, and is not.
  const double across = std::max({straight_part.left - at.x, at.x - straight_part.right, 0.0}) / 130;
  const double down = std::max({straight_part.top - at.y, at.y - straight_part.bottom, 0.0}) / 120;
  return across * across + down * down <= 1;
}

TEST_P(InLayout, TheSwimmerNeverLeavesTheWater) {
  for (const double dt : {1, 2, 4}) {
    DriverOptions at_this_step = options();
    at_this_step.dt = dt;
    Player player("", at_this_step);
    dive_in(player);
    Game& game = player.game();
    const o_pool_pemma& her = *game.first<o_pool_pemma>();
    // The fixed seed repeats the same series of random numbers in each run, so a failure can be
    // reproduced.
    Random finger(7);
    double leftmost = her.pos.x;
    double rightmost = her.pos.x;

    // Left alone at first, then chased by taps just beside her.
    for (int frame = 0; frame < 16000; ++frame) {
      // A finger that is down is lifted on the next turn of the loop, so each chase is made of
      // short taps.
      if (player.holding()) {
        player.release();
      } else if (const Point tap = her.pos + polar(finger.real(55, 90), finger.real(0, 360));
                 frame > 6000 && finger.one_in(8) && in_basin((tap - game.at_design(0, 0)) / sf)) {
        player.press(tap);
      } else {
        player.wait(1);
      }
      // Her outermost points left, right, above and below are tested, not just her centre, so no
      // part of the ring may cross the edge at these points.
      const Box ring = her.box();
      for (const Point edge :
           {Point{ring.left, her.pos.y}, {ring.right, her.pos.y}, {her.pos.x, ring.top}, Point{her.pos.x, ring.bottom}})
        ASSERT_TRUE(in_basin((edge - game.at_design(0, 0)) / sf))
            << "at " << her.pos.x << ", " << her.pos.y << " in frame " << frame << " at time step " << dt;
      leftmost = std::min(leftmost, her.pos.x);
      rightmost = std::max(rightmost, her.pos.x);
    }
    // A swimmer who never moved would pass the checks above, so she must also have covered a good
    // part of the basin.
    EXPECT_GT(rightmost - leftmost, 300 * sf) << "she is not stuck";
    EXPECT_FALSE(game.record.paused);
  }
}

TEST(Pool, TheSwimmerIsHiddenWhileSheSleepsAndComesWithAHand) {
  Player player(Room::worldmap);
  o_pemma& child = *player.game().first<o_pemma>();
  child.lie_in_bed();
  // She must be asleep before the pool is entered, and with the need at level 0 she stays so. The
  // tap on the invisible swimmer must then count for nothing.
  child.state = pemma_state_asleep;
  player.record()._mood[need_tiredness].level = 0;
  player.run("goto 21\ntap o_pool_pemma\nwait 60\nexpect no o_gui_hand");
  EXPECT_EQ(player.game().first<o_pool_pemma>()->alpha, 0);
  EXPECT_EQ(player.times_sent("Jumped in Pool"), 0);

  // Raising the level to 1 lets her wake. She appears with the hand, and tapping her takes the
  // hand away.
  player.record()._mood[need_tiredness].level = 1;
  player.run("wait 22\nexpect o_gui_hand\ntap o_pool_pemma\nexpect no o_gui_hand");
}

TEST(Pool, TheBallFliesTenTimesAndRestsWhereItLay) {
  for (const double dt : {1, 4}) {
    Player player(Room::pool, "", {.dt = dt});
    const o_pool_ball& ball = *player.game().first<o_pool_ball>();
    const Point rest = ball.pos;
    player.run("tap o_pool_ball\nwait 400");
    int bounces = 0;
    // Each search starts one character after the last find, so every bounce is counted once. The
    // loop ends when the search finds no more.
    for (auto at = player.output().find("sd_pool_ball_bounce"); at != std::string::npos; ++bounces)
      at = player.output().find("sd_pool_ball_bounce", at + 1);
    EXPECT_EQ(bounces, 10);
    // The positions are compared exactly: even with steps of 4 the ball must be put back on its
    // spot and not merely near it.
    EXPECT_EQ(ball.pos, rest);
  }
}

TEST(Pool, TheCloudWaitsUntilSheSwimsAndItsRainStaysInTheGarden) {
  Player player(Room::pool);
  Game& game = player.game();
  const o_pool_rainy_cloud& cloud = *game.first<o_pool_rainy_cloud>();
  player.wait(900);
  // The cloud's right edge is still left of the room after 900 frames, so none of it can be seen
  // before she swims.
  EXPECT_LT(cloud.box().right, 0);

  player.run("tap o_pool_pemma\nwait 950\ntap o_pool_rainy_cloud");
  EXPECT_TRUE(game.audio.is_playing(mu_rain));
  // Leaving the pool must stop the rain's sound, which would otherwise go on over the map.
  player.go_to(Room::worldmap);
  EXPECT_FALSE(game.audio.is_playing(mu_rain));
}

}  // namespace
}  // namespace pemma
