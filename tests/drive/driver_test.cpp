/*
 * Runs short command scripts through a Driver and checks what the running game saw, what the
 * driver printed and which errors it threw. Probe instances placed in the game supply the
 * evidence: they record the input of each frame, draw a text that can be looked up, and write to
 * the save when the game ends. Printed lines gather until take_output empties them, so a test that
 * wants one answer empties them first. Frames pass as commands and wait calls run them, which
 * makes the order of script lines part of what is checked.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include <sstream>

#include "assets/effects.h"
#include "assets/fonts.h"
#include "characters/hands.h"
#include "flow/transition.h"
#include "support/player.h"
#include "support/temporary_folder.h"

namespace pemma {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// Notes what the pointer does in each frame: P for pressed, h for held, m for moved while held, R for released.
class o_probe : public Instance {
 public:
  explicit o_probe(Game& game) : Instance(game, Point{600, 300} * sf, s_effect_cloud), game_(game) {
    persistent = true;
  }

  void update() override {
    const engine::Input& input = game_.input;
    // The first match wins: a press hides whatever else happened in its frame, and m is noted only
    // when the pointer is held with neither a press nor a release.
    trace += input.pressed ? 'P' : input.released ? 'R' : !input.held ? '.' : input.moved ? 'm' : 'h';
    if (quits) game_.quit();
  }
  void draw_gui(Canvas& canvas) override { canvas.text("Two#lines", Point{100, 200} * sf, {f_main}); }
  // The mark goes into the save, which outlasts this instance, so a script can still read it once
  // another game has been launched.
  void game_ended() override { game_.save.write("probe", "ended", 1); }

  std::string trace;
  bool quits = false;

 private:
  Game& game_;
};

// Derives from o_probe so that a search for o_probe has two matches, with this one as the second.
// Its constructor replaces the position that the base has set.
class o_special_probe : public o_probe {
 public:
  explicit o_special_probe(Game& game) : o_probe(game) { pos = Point{900, 300} * sf; }
};

// Both probes get one frame of their own before the trace is emptied, so a test begins with a
// blank trace. The reference is good only while the game that owns the probe lives.
o_probe& add_probes(Driver& driver) {
  driver.wait(20);
  o_probe& probe = driver.game().create<o_probe>();
  driver.game().create<o_special_probe>();
  driver.wait(1);
  probe.trace.clear();
  return probe;
}

TEST(Driver, GesturesTakeTheirFrames) {
  Driver driver;
  o_probe& probe = add_probes(driver);
  // On a touch laptop a tap begins at its release, and a tap gives what it pressed the frame after.
  const char* tap = driver.game().record._demo2in1 ? "PhhR." : "PhhR";
  // In the second script the press gives P, the two-frame move and three-frame rub give five m,
  // the release gives R and the wait gives the dot. The drag shows three m for its 3, with two
  // held frames on either side.
  for (const auto& [script, trace] : {std::pair{"tap 5 5  # a comment", tap},
                                      {"press 5 5\nmove 9 9 2\nrub 3\nrelease\nwait 1", "PmmmmmR."},
                                      {"drag 5 5 to o_probe 3", "PhhmmmhhR"}}) {
    driver.run(script);
    // The exchange leaves the trace empty for the next script.
    EXPECT_EQ(std::exchange(probe.trace, ""), trace) << script;
  }
  // No script asked for a picture, so the renderer must still be untouched.
  EXPECT_FALSE(driver.renderer().started());
}

TEST(Driver, FindsPointsObjectsAndTextsInTheNarrowLayout) {
  Driver driver({.display = {1440, 1080}});
  add_probes(driver);
  // A point marked wide lands 240 further left in this layout, 300 becoming 60. The 2 after
  // o_probe picks the second match, and a text is found whether its line break is written as # or
  // as a space.
  for (const auto& [where, point] : {std::pair{"300 40", Point{300, 40}},
                                     {"wide 300 40", {60, 40}},
                                     {"o_probe", {600, 300}},
                                     {"o_probe 2 1", {900, 300}},
                                     {"\"Two#lines\"", {100, 200}},
                                     {"\"Two lines\"", {100, 200}}}) {
    // Going to 0 0 first keeps a case from passing on the pointer's old place, since the last two
    // cases share one target.
    driver.run(std::string("move 0 0\nmove ") + where);
    EXPECT_LT(distance(driver.pointer(), point * sf), 1e-3) << where;
  }
  driver.run("list\ntexts");
  // After the position come the edges of the object's box, 64 to each side: 900 - 64 = 836 and 300
  // + 64 = 364.
  EXPECT_THAT(driver.output(), HasSubstr("object o_special_probe 900 300 836 236 964 364 s_effect_cloud\n"));
  EXPECT_THAT(driver.output(), HasSubstr("text 100 200 Two#lines\n"));
}

TEST(Driver, ListsTheHandsThatShowByTheirFingertips) {
  Player player(Room::living, "", {.display = {1440, 1080}});
  Game& game = player.game();
  auto& room_hand = game.create<o_gui_hand>(game.at_design(300, 600));
  sc_set_gui_hand(game, game.at_design(700, 400), 0.8, pointing_left);
  player.wait(1);
  // Copied after a frame has run, because the hand bobs away from the point it was given.
  const Point bobbed = game.record.gui_hand.pos;
  EXPECT_NE(bobbed, game.at_design(700, 400)) << "the line gives where the finger is now";

  player.take_output();
  player.run("list");
  const auto line = [](Point at, int angle) {
    return "hand " + std::to_string(rounded(at.x / sf)) + ' ' + std::to_string(rounded(at.y / sf)) + ' ' +
           std::to_string(angle) + '\n';
  };
  // The room hand keeps room coordinates and has to be converted; the other hand already lies on
  // the screen.
  EXPECT_THAT(player.output(), HasSubstr(line(game.on_screen(room_hand.pos), 0)));
  EXPECT_THAT(player.output(), HasSubstr(line(bobbed, -90)));
  player.run("move hand 2 1");
  EXPECT_LT(distance(player.pointer(), bobbed), 1e-3);

  sc_hide_gui_hand(game);
  player.wait(1);
  player.take_output();
  player.run("list");
  // The room hand's line ends in 0, so only the left-pointing hand could supply this ending. With
  // one hand left, asking for number 2 has to fail.
  EXPECT_THAT(player.output(), Not(HasSubstr(" -90\n"))) << "a hidden hand is not listed";
  EXPECT_THAT(std::bind_front(&Driver::run, &player, "tap hand 2"),
              ThrowsMessage<std::runtime_error>(HasSubstr("no hand")));
}

TEST(Driver, ListsTheFingersByWhereTheyRestAndTheFarEndOfTheirPaths) {
  Player player(Room::living, "", {.display = {1440, 1080}});
  Game& game = player.game();
  game.create<o_gui_hand>(game.at_design(300, 600));
  show_drag(game, game.at_design(700, 400), game.at_design(900, 500), 0.8, pointing_down);
  // The room seen from a little to the right and below, as while a room's view is moved.
  game.view = Box::between(Point{40, 30} * sf, Point{40, 30} * sf + game.room_size);
  player.wait(1);
  player.take_output();
  player.run("fingers");

  struct Finger {
    Point rest, far;
    std::string kind;
  };
  std::vector<Finger> fingers;
  std::istringstream lines(player.output());
  // Skips words until it meets a finger line, then reads four numbers and a kind. The loop ends
  // when the stream runs out.
  for (std::string word; lines >> word;) {
    if (word != "finger") continue;
    Finger finger;
    lines >> finger.rest.x >> finger.rest.y >> finger.far.x >> finger.far.y >> finger.kind;
    fingers.push_back(finger);
  }
  // Stops the test on a wrong count, since the checks below index both entries.
  ASSERT_EQ(fingers.size(), 2U) << player.output();
  // The room hand, on the screen as the driver's taps see it, bobs straight up from where it rests.
  EXPECT_LT(distance(fingers[0].rest * sf, game.on_screen(game.at_design(300, 600))), 1);
  EXPECT_EQ(fingers[0].far.x, fingers[0].rest.x);
  // Heights grow downwards, so a smaller far.y lies higher on the screen.
  EXPECT_LT(fingers[0].far.y, fingers[0].rest.y);
  EXPECT_EQ(fingers[0].kind, "tap");
  // This hand belongs to the screen, so the shifted view must leave its points alone and on_screen
  // is not applied.
  EXPECT_LT(distance(fingers[1].rest * sf, game.at_design(700, 400)), 1);
  EXPECT_LT(distance(fingers[1].far * sf, game.at_design(900, 500)), 1);
  EXPECT_EQ(fingers[1].kind, "drag");
}

TEST(Driver, SaysWhyALineFails) {
  Driver driver;
  // Values compare as numbers, so 5 equals 5.0, and an operator may touch its number or stand
  // apart from it.
  driver.run("set probe count 5\nexpect probe count 5.0\nexpect probe count > 4\nexpect probe count <6");
  // One driver takes all these lines, so it has to stay usable after a failure. The order counts:
  // set is refused here although the script above could still use it, and quit comes last because
  // it ends the game.
  for (const auto& [line, why] : {std::pair{"expect probe count > 5", "count is 5"},
                                  {"expect probe other 0", "other is missing"},
                                  {"dance", "no command 'dance'"},
                                  {"wait -1", "not a count"},
                                  {"wait 1 2", "one word too many"},
                                  {"set probe count 6", "before the game starts"},
                                  {"tap o_nothing", "no o_nothing"},
                                  {"tap \"open", "closing quote"},
                                  {"goto 60", "no room 60"},
                                  {"include nowhere.inc", "cannot read"},
                                  {"quit\nuntil o_nothing", "the game has ended"}})
    EXPECT_THAT(std::bind_front(&Driver::run, &driver, line), ThrowsMessage<std::runtime_error>(HasSubstr(why)))
        << line;
}

TEST(Driver, RoomNumbersMatchEitherLayout) {
  Driver driver({.display = {1440, 1080}});
  // In this layout goto 12 arrives in room 41, and waiting for room 12 is satisfied there too.
  driver.run("include start.inc\ngoto 12\nexpect room 41\nuntil room 12");
  EXPECT_THAT(driver.output(), HasSubstr("room 41\n"));
}

// From the frame a room is asked for, the curtain is moving, then drawn until its clouds have gone, and idle once it
// takes taps again.
TEST(Driver, SaysWhetherTheCurtainIsDrawn) {
  Driver driver;
  driver.run("include start.inc\ngoto 12");
  const auto state = [&] {
    driver.take_output();
    driver.run("curtain");
    return driver.take_output();
  };
  EXPECT_EQ(state(), "curtain idle\n");
  // Asks for the room without waiting for it, as goto would, so the next check sees the curtain
  // before a frame has passed.
  sc_goto_room(driver.game(), Room::sink);
  EXPECT_EQ(state(), "curtain moving\n");
  driver.wait(1);
  EXPECT_EQ(state(), "curtain drawn\n");
  driver.until([&] { return driver.game().curtain.cover == 0; });
  EXPECT_EQ(state(), "curtain moving\n");  // its last cloud gone, it is idle from the next frame
  driver.until_room(Room::sink);
  EXPECT_EQ(state(), "curtain idle\n");
}

TEST(Driver, TheRoomsThatPassOnByThemselvesAreReachedByLaunchingAfresh) {
  Driver driver;
  driver.run("set tutorial gave_energy 1\nuntil room 0\nuntil room 1\nexpect stats times_played 1");
  add_probes(driver);
  // Going back to room 0 ends this game and launches another. The count of games played is still 1
  // in room 0 and becomes 2 by the time room 1 is reached.
  driver.run("goto 0\nexpect probe ended 1\nexpect stats times_played 1\nuntil room 1\nexpect stats times_played 2");
  EXPECT_FALSE(driver.game().exists<o_probe>());
  driver.take_output();
  driver.run("quit\ngoto 1\nexpect stats times_played 3\nuntil room 2\nuntil room 3");
  EXPECT_THAT(driver.output(), HasSubstr("room 0\nroom 1\nroom 2\n"));
}

TEST(Driver, TheMonkeyTakesItsFramesAndNeverQuits) {
  // Declared before the driver, so the folder is removed only after the driver using it has gone.
  const TemporaryFolder home;
  Driver driver({.home = home.path()});
  o_probe& probe = add_probes(driver);
  probe.quits = true;
  const engine::Instant start = driver.clock().now();
  driver.run("monkey 300");
  // At 60 frames a second, 300 frames take 5 seconds.
  EXPECT_NEAR(driver.clock().now() - start, 5, 1e-4);
  EXPECT_FALSE(driver.ended());
  // The probe asks to quit in each update, so the first ordinary frame after the monkey lets the
  // game end.
  driver.run("wait 1\nexpect probe ended 1");
}

TEST(Driver, AShotRunsNoFrameAndIsTheSameWhetherOrNotEarlierFramesWereSeen) {
  const auto shot_after = [](bool watched) {
    Driver driver({.display = {480, 270}});
    driver.run("include start.inc\ngoto 12");
    for (int frame = 0; frame < 5; ++frame) {
      if (watched) driver.screenshot();
      driver.wait(1);
    }
    return driver.screenshot();
  };
  const std::string shot = shot_after(false);
  EXPECT_TRUE(shot.starts_with("\x89PNG"));
  // Compared as a bool, so a mismatch does not print two binary strings. Each call builds its own
  // driver, so both games must also run alike.
  EXPECT_TRUE(shot == shot_after(true));
}

}  // namespace
}  // namespace pemma
