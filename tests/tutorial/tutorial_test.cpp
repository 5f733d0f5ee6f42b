/*
 * Drives the game with scripted taps and frame waits, then checks what the tutorial shows, speaks,
 * saves and reports. Pupil clears the energy flag and opens a single tutorial directly, without
 * playing up to it, while the tests about a new player start from Driver or Player instead. Nearly
 * everything checked changes from frame to frame, so the order and length of the waits between
 * taps are part of each test.
 */
#include "assets/fonts.h"
#include "assets/tutorial/lines.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "core/controls/tap_gate.h"
#include "core/pause.h"
#include "core/save.h"
#include "progression/challenges.h"
#include "support/player.h"
#include "tutorial/steps.h"
#include "ui/hud/controls.h"

namespace pemma {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A player in the middle of the tutorial, in a room that has opened no tutorial of its own.
class Pupil : public Player {
 public:
  // The flag is cleared on the live record once the room stands. A test that needs it set has to
  // set it again itself, as the one about the first level does.
  explicit Pupil(Room room = Room::living) : Player(room, "set tutorial pool 1") {
    record()._tutorial_gave_energy = false;
  }

  // Passes the highest step index: 2 for a tutorial of three steps, 0 for one of a single step.
  void open(Tutorial tutorial) {
    sc_create_tutorial(game(), tutorial, static_cast<int>(steps_of(tutorial).size()) - 1);
  }
  // Looks at the narrator gate alone. The still_narrator gate can stay blocked after this one
  // opens, as after tut_living3.
  bool narrated() { return blocked(game(), TapGate::narrator); }
  void tap_anywhere() { tap({4, 300}); }

  // The limit of 100 taps turns a narrator who never finishes into a failed assertion instead of
  // an endless loop.
  void tap_through(Tutorial tutorial) {
    open(tutorial);
    for (int taps = 0; narrated() && taps < 100; ++taps) tap_anywhere();
    ASSERT_FALSE(narrated());
  }

  // A bar follows each text, so a match on "Hush now,|" also proves that the text ends there.
  std::string texts() {
    std::string all;
    for (const auto& shown : game().canvas.shown_texts()) all += shown.text + "|";
    return all;
  }
};

// After 40 frames the line is still being typed. The first tap shows the rest and leaves the voice
// playing; the second cuts that voice and starts the next line.
TEST(Narrator, ATapFirstCompletesTheLineAndThenMovesOn) {
  Pupil pupil;
  pupil.open(tut_bed_sleep2);
  pupil.wait(40);
  EXPECT_THAT(pupil.texts(), HasSubstr("Hush now,|"));

  pupil.tap_anywhere();
  EXPECT_THAT(pupil.texts(), HasSubstr("while she dreams.|sleep|explore|"));
  EXPECT_TRUE(pupil.game().audio.is_playing(sd_tutorial_let_her_sleep));

  pupil.tap_anywhere();
  EXPECT_FALSE(pupil.game().audio.is_playing(sd_tutorial_let_her_sleep));
  EXPECT_TRUE(pupil.game().audio.is_playing(sd_tutorial_dishes));
  pupil.wait(900);
  EXPECT_TRUE(pupil.narrated()) << "a line in a box waits for its tap";
  // The hand must not appear while a line is still waiting for its tap.
  EXPECT_FALSE(pupil.record().show_gui_hand);
}

TEST(Narrator, ALineWithoutABoxLastsAsLongAsItsVoice) {
  Pupil pupil;
  // Turns the voice's length into frames at 60 a second, so 2.5 seconds would give 150.
  const int length = rounded(pupil.game().library.seconds(sd_tutorial_bake) * 60);
  // The count runs on through the whole test, so each reopening of the tutorial must raise it by
  // exactly one.
  const auto done = [&] { return pupil.times_sent("Completed the tutorial id: 2"); };
  pupil.open(tut_kitchen);
  // Pins the end of the line to between 10 and 40 frames after the voice's own length.
  pupil.wait(length + 10);
  EXPECT_EQ(done(), 0);
  pupil.wait(30);
  EXPECT_EQ(done(), 1);

  // Neither a pause, which cuts the voice, nor the sound switch leaves it waiting.
  pupil.open(tut_kitchen);
  // The pause comes 30 frames into the line. Nothing completes while paused, but 20 frames after
  // resuming the line is done, without the voice being heard out.
  pupil.wait(30);
  sc_pause_game(pupil.game());
  pupil.wait(5);
  EXPECT_EQ(done(), 1);
  sc_unpause(pupil.game());
  pupil.wait(20);
  EXPECT_EQ(done(), 2);

  // With the sound off there is no voice to wait for, and 17 frames are enough.
  pupil.record()._sound = false;
  pupil.open(tut_kitchen);
  pupil.wait(17);
  EXPECT_EQ(done(), 3);
}

TEST(Narrator, MomStaysUntilTheNextTutorialTakesHerPlace) {
  Pupil pupil;
  const Game& game = pupil.game();
  pupil.tap_through(tut_living3);
  EXPECT_TRUE(blocked(game, TapGate::still_narrator));

  pupil.open(tut_bathtub);
  // Comparing two booleans for inequality demands that exactly one holds in every frame: either
  // the gate is blocked or the narrator is visible, with no gap or overlap at the handover.
  for (int frame = 0; frame < 20; ++frame) {
    pupil.wait(1);
    EXPECT_NE(blocked(game, TapGate::still_narrator), narrator_is_visible(game)) << frame;
  }
  EXPECT_TRUE(narrator_is_visible(game));
}

TEST(Tutorials, EachIsSpokenInFullFitsItsBoxAndLeavesItsHand) {
  enum Leaves { nothing, pointer, screen_hand };
  struct Case {
    Tutorial tutorial;
    std::size_t steps;
    Leaves leaves = nothing;
    Point at{};
  };
  // Each row gives the expected number of steps, the kind of hand left behind and its place in
  // design coordinates. Rows that leave nothing omit the last two, and their point is not
  // compared.
  const Case cases[]{
      {tut_worldmap, 5, pointer, {516, 553}},
      {tut_living, 1, pointer, {637, 582}},
      {tut_living2, 2},
      {tut_living3, 1, pointer, {525, 303}},
      {tut_kitchen, 1, pointer, {767, 376}},
      {tut_kitchen2, 1},
      {tut_kitchen3, 1, screen_hand, {1214, 95}},
      {tut_bathroom, 1},
      {tut_bathroom2, 1, pointer, {351, 628}},
      {tut_bathroom3, 1, screen_hand, {1575, 632}},
      {tut_bathtub, 1, screen_hand, {1434, 95}},
      {tut_bedroom1, 2, pointer, {548, 785}},
      {tut_bedroom2, 1},
      {tut_happiness, 2, screen_hand, {530, 210}},
      {tut_bedroom4, 3, pointer, {1313, 384}},
      {tut_wardrobe, 1, pointer, {1095, 652}},
      {tut_wardrobe2, 1, screen_hand, {408, 55}},
      {tut_shop1, 1},
      {tut_shop2, 3},
      {tut_park1, 1, pointer, {752, 262}},
      {tut_icecream, 1},
      {tut_park2, 2, screen_hand, {1434, 95}},
      {tut_bed_sleep, 1, pointer, {775, 470}},
      {tut_bed_sleep2, 2, screen_hand, {1104, 95}},
      {tut_request_park, 1},
      {tut_request_bedroom2, 1, screen_hand, {1434, 95}},
      {tut_energy_potion, 2, screen_hand, {530, 353}},
      {tut_gave_energy_potion, 2},
  };
  for (const auto& [tutorial, steps, leaves, at] : cases) {
    SCOPED_TRACE(tutorial);
    Pupil pupil;
    Game& game = pupil.game();
    ASSERT_EQ(steps_of(tutorial).size(), steps);
    pupil.open(tutorial);
    for (const TutorialStep& step : steps_of(tutorial)) {
      // The voice has to be seen starting before its end is awaited; otherwise the second wait
      // could succeed at once, while nothing plays yet.
      pupil.until([&] { return game.audio.is_playing(step.voice); }, 30);
      pupil.until([&] { return !game.audio.is_playing(step.voice); });
      // A step without a caption has no text to check and moves on without a tap.
      if (step.caption.empty()) continue;
      std::string caption(step.caption);
      // Asterisks in a caption are not part of the text on screen, so they go before comparing and
      // measuring.
      std::erase(caption, '*');
      EXPECT_THAT(pupil.texts(), HasSubstr(caption)) << "the typing keeps up with the voice";
      EXPECT_LE(game.canvas.measure(caption, {.font = f_main}).x, 880);
      pupil.tap_anywhere();
    }
    pupil.wait(2);
    // The boolean serves as the expected count: 1 for every tutorial but tut_icecream, which must
    // report 0.
    EXPECT_EQ(pupil.times_sent("Completed the tutorial id: " + std::to_string(tutorial)), tutorial != tut_icecream);

    // Both checks run for every row, so a pointer where a screen hand belongs fails, and so does
    // any hand where none is expected.
    const auto* hand = find_hand(game, hand_tutorial_pointer);
    ASSERT_EQ(hand != nullptr, leaves == pointer);
    ASSERT_EQ(game.record.show_gui_hand, leaves == screen_hand);
    // For a pointer, start_y stands in for the current height, so the result does not depend on
    // the frame in which it is read.
    const Point rest = hand ? Point{hand->pos.x, hand->start_y} : game.record.gui_hand.start;
    EXPECT_TRUE(leaves == nothing || distance(rest, game.at_design(at)) < 1) << rest.x << ", " << rest.y;
    pupil.until([&] { return !pupil.narrated(); }, 120);
  }
}

TEST(Tutorials, TheChildShowsHerWishes) {
  const std::pair<Tutorial, const char*> wishes[]{
      {tut_bedroom1, "request_toy"}, {tut_bedroom4, "request_wardrobe"}, {tut_park1, "request_icecream"}};
  for (const auto& [tutorial, key] : wishes) {
    Pupil pupil;
    Record& record = pupil.record();
    // Both the record and the saved key are reset first, so the 1 found afterwards must have been
    // written by this tutorial.
    record._tutorial_request_toy = record._tutorial_request_wardrobe = record._tutorial_request_icecream = false;
    pupil.game().save.write("tutorial", key, 0);
    pupil.tap_through(tutorial);
    EXPECT_EQ(pupil.saved("tutorial", key), 1) << key;
    EXPECT_EQ(pupil.game().first<o_pemma>()->state, pemma_state_tutorial_request) << key;
  }
}

TEST(Tutorials, TheFirstTapTicklesHerWhateverSheIsDoing) {
  for (const PemmaState pose : {pemma_state_sad, pemma_state_happy, pemma_state_ball_play}) {
    Pupil pupil(Room::bedroom);
    // With both flags cleared, the tap counts as her first.
    pupil.record()._tutorial_pemma_touch = pupil.record()._tutorial_boo = false;
    o_pemma& her = *pupil.game().first<o_pemma>();
    // The pose is forced only once she is fully visible, and gets five frames before the tap.
    pupil.until([&] { return her.fully_visible(); });
    her.start(pose);
    pupil.wait(5);
    pupil.run("tap o_pemma");
    EXPECT_EQ(her.state, pemma_state_peekaboo) << pose;
    pupil.run("until \"Happiness Potion\"");
  }
}

TEST(Tutorials, TwoLeadToAnotherRoom) {
  for (const auto& [tutorial, room] : {std::pair{tut_shop2, Room::worldmap}, {tut_request_park, Room::park}}) {
    Pupil pupil;
    pupil.tap_through(tutorial);
    pupil.until([&, room = room] { return pupil.game().room() == room; }, 300);
  }
}

TEST(Tutorials, TheLastFillsTheFirstLevelAndLeavesNoMom) {
  Pupil pupil;
  // Undoes what Pupil's constructor cleared. Experience and challenges are then set low and empty,
  // so that the level and the full set of challenges can only come from this tutorial.
  pupil.record()._tutorial_gave_energy = true;
  pupil.record()._experience = 0.3;
  pupil.record()._challenge = {};
  pupil.tap_through(tut_gave_energy_potion);
  EXPECT_EQ(pupil.times_sent("Completed the tutorial"), 1);
  EXPECT_EQ(open_challenge_count(pupil.game()), challenge_count);
  // Unlike after tut_living3, no narrator stays behind, for no tutorial follows to replace her.
  EXPECT_FALSE(blocked(pupil.game(), TapGate::still_narrator));
  pupil.until([&] { return pupil.record()._pemma_level == 2; });
}

// The potion finishes the tutorial before its last words are spoken; a player may well be gone by then.
TEST(Tutorials, LeavingDuringTheLastWordsStillGivesTheChallenges) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "the first play takes a daily gift and a new player's larder";
  for (const bool orderly : {true, false}) {
    SCOPED_TRACE(orderly ? "closed" : "killed");
    Driver first_play;
    // Stops 100 frames after the narrator appears, with her last words still under way.
    first_play.run("include first_play.inc\ntap o_gui_pause_energy\nuntil o_tutorial_pemma\nwait 100");
    if (orderly) first_play.quit();

    // The second game gets nothing but the save file the first one left. When the first was not
    // quit, that is whatever had been written by then.
    Driver next({.save = *first_play.storage().read(save_file_name)});
    next.run("until room 3");
    next.go_to(Room::bedroom);
    Game& game = next.game();
    EXPECT_TRUE(game.tutorial_finished());
    EXPECT_EQ(sc_challenge_get_active_count(game), challenge_count);
    EXPECT_EQ(open_challenge_count(game), challenge_count);
    EXPECT_FALSE(game.exists<SkipButton>());
  }
}

TEST(SkipButton, GivesWayToTheNarratorTheShopAndASlide) {
  Pupil pupil;
  create_skip_button(pupil.game());
  // The place is remembered because the later taps must land there even when the button is not
  // shown.
  const Point button = pupil.game().first<SkipButton>()->pos;

  if (!pupil.record()._demo2in1) {  // where any release on the button skips
    // The press slides 100 down and returns before the release, which must not count as a tap.
    pupil.press(button);
    pupil.move(button + Point{0, 100}, 3);
    pupil.move(button, 3);
    pupil.release();
  }

  pupil.open(tut_bathtub);
  pupil.tap(button);

  pupil.go_to(Room::shop);
  EXPECT_THAT(pupil.texts(), Not(HasSubstr("Skip")));
  pupil.tap(button);
  // One check covers all three attempts: the slide, the tap under the narrator and the tap in the
  // shop.
  EXPECT_EQ(pupil.times_sent("Skipped the Tutorial"), 0);
}

TEST(SkipButton, FinishesTheTutorialOfANewPlayerForGood) {
  Player player("set tutorial gave_energy 0");
  if (!player.record()._demo2in1)  // which brings no daily gift
    player.run("until o_gui_panel_external\nwait 45\nkey backspace\nuntil no o_gui_panel_external");
  player.go_to(Room::living);
  Game& game = player.game();
  // The narrator has to go first, since the button gives way to her and the tap would do nothing.
  remove_narrator(game);
  create_skip_button(game);
  player.tap(game.first<SkipButton>()->pos);
  player.until([&] { return game.tutorial_finished() && game.curtain_idle(); });

  EXPECT_EQ(game.room(), Room::living);
  EXPECT_FALSE(game.exists<SkipButton>());
  EXPECT_FALSE(blocked(game, TapGate::narrator));
  EXPECT_EQ(game.record._energy_amount, Record::_max_energy);
  EXPECT_EQ(open_challenge_count(game), challenge_count);
  // Flags from different tutorials are sampled in the save itself, so the skip also holds after a
  // restart.
  for (const char* key : {"gave_energy", "play_balloon", "request_sofa", "initial_dress", "worldmap"})
    EXPECT_EQ(player.saved("tutorial", key), 1) << key;
  // Skipping sets the flags without reporting any tutorial as completed.
  EXPECT_EQ(player.times_sent("Completed the tutorial"), 0);
  player.run("until o_gui_notepad");
  player.until([&] { return game.record._pemma_level == 2; });
}

}  // namespace
}  // namespace pemma
