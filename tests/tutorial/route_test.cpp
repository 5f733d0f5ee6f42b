// A child who cannot read plays the whole tutorial: she taps what the hands point at.

#include <cstdlib>

#include "characters/hands.h"
#include "core/controls/tap_gate.h"
#include "core/save.h"
#include "drive/commands.h"
#include "drive/screen.h"
#include "progression/challenges.h"
#include "support/player.h"
#include "ui/hud/controls.h"

namespace pemma {
namespace {

class Child : public Driver {
 public:
  Child(std::uint64_t seed, int width) : Driver({.display = {width, 1080}, .seed = seed}), whim_(seed) {
    may_quit = false;
  }

  bool finished() { return game().tutorial_finished() && game().record._pemma_level >= 2; }

  void take_turn() {
    until([&] { return game().curtain_idle(); });
    if (!clear_the_screen() && !do_the_activity() && !follow_a_hand()) look_around();
    wait(12);
  }

  /// A tap anywhere but on the skip button, the back key, or a look at another window.
  void fidget() {
    const Point anywhere{whim_.real(0, game().room_size.x), whim_.real(0, game().room_size.y)};
    const int mood = whim_.whole(0, 9);
    if (mood == 0) run("key backspace");
    if (mood == 1) run("focus off\nwait 3\nfocus on");
    if (mood > 1) tap(anywhere);
    game().record.skip_tutorial = false;
  }

  /// Taps the skip button. False when that is not taken up.
  bool skip() {
    const auto* button = game().first<SkipButton>();
    if (!button) return false;
    tap(button->pos);
    return game().record.skip_tutorial;
  }

  std::string whereabouts() {
    std::string story = "room " + std::to_string(game().room_number()) + " after";
    for (const std::string& event : services().events)
      if (event.starts_with("Completed")) story += event.substr(event.rfind(' '));
    return story;
  }

 private:
  /// Does as much of a script as the screen allows.
  bool attempt(std::string_view script) {
    try {
      run(script);
      return true;
    } catch (const std::runtime_error&) {
      if (holding()) release();
      return false;
    }
  }

  bool clear_the_screen() {
    if (blocked(game(), TapGate::dialog | TapGate::level_up)) {
      wait(45);
      if (!attempt("tap \"GO!\"") && !attempt("tap o_gui_toys_button")) run("key backspace");
      wait(15);
    } else if (blocked(game(), TapGate::narrator)) {
      run("tap 20 600");
    } else {
      return attempt("expect o_gameover\nwait 45\ntap o_gameover_exit");
    }
    return true;
  }

  /// What takes more than a tap, or has no hand.
  bool do_the_activity() {
    switch (game().room()) {
      case Room::logo:
        return attempt("tap \"PLAY!\"");
      case Room::intro:
        return attempt("tap o_story_button 2");
      case Room::kitchen:
        return attempt("drag o_kitchen_food to o_pemma");
      case Room::bathtub:
        return !game().record._tutorial_bath_completed && bathe();
      case Room::sink:
        return wash_up();
      case Room::icecream:
        return attempt("tap o_icecream_gui " + std::to_string(whim_.whole(1, 12)));
      case Room::cards:
        return attempt("tap o_tile " + std::to_string(whim_.whole(1, 4)));
      default:
        return false;
    }
  }

  bool bathe() {
    return attempt("tap o_bathtub_hair_clip") ||
           attempt(whim_.pick(
               {"press o_bathtub_shampoo\nmove wide 790 390 5\nrub 110\nrelease",
                "press o_bathtub_sponge\nmove wide 790 600 5\nrub 110\nmove wide 790 850 5\nrub 110\nrelease",
                "press o_gui_bathtub_shower\nmove wide 1050 500 15\nwait 60\nmove wide 1050 800 10\nwait 60\nrelease",
                "press wide 1060 260\nmove wide 790 760 5\nrub 110\nrelease"}));
  }

  bool wash_up() {
    return attempt(whim_.pick({"press wide 1090 251\nmove wide 1042 200 5\nmove wide 995 240 5\nrelease",
                               "drag o_sink_plate_mask to wide 1179 589",
                               "press o_sink_soap_GUI\nmove wide 950 330 10\nwait 30\nrelease",
                               "press o_sink_sponge_GUI\nmove o_sink_trash_parent 10\nrub 60\nrelease"}));
  }

  /// A tap on the finger of a hand that shows, somewhere from its tip back along it.
  bool follow_a_hand() {
    const auto hands = drive::shown_hands(game());
    if (hands.empty()) return false;
    const engine::ShownPicture& hand = whim_.pick(hands);
    const Point along_the_finger = turned({0, -1}, hand.angle) * whim_.real(0, 12) * sf;
    tap(hand.at + along_the_finger);
    return true;
  }

  void look_around() {
    if (++turns_without_a_hand_ % 60 == 0 && !attempt("tap o_gui_exit")) fidget();
  }

  Random whim_;
  int turns_without_a_hand_ = 0;
};

constexpr int most_turns = 6000;

void play_to_the_end(std::uint64_t seed, int fidget_every) {
  Child child(seed, seed % 2 == 0 ? 1920 : 1440);
  for (int turn = 1; turn < most_turns && !child.finished(); ++turn) {
    child.take_turn();
    if (fidget_every > 0 && turn % fidget_every == 0) child.fidget();
  }
  ASSERT_TRUE(child.finished()) << "seed " << seed << " is stuck in " << child.whereabouts();
  EXPECT_THAT(child.services().events, testing::Contains("Completed the tutorial")) << "seed " << seed;
}

TEST(Route, TheHandsAloneLeadThroughTheTutorial) {
  for (const int seed : {1, 2}) play_to_the_end(seed, 0);
}

/// PEMMA_ROUTE_SEEDS=300 tries more children.
int children(int usually) {
  const char* wanted = std::getenv("PEMMA_ROUTE_SEEDS");
  return wanted ? std::atoi(wanted) : usually;
}

TEST(Route, NoFidgetingMakesItImpossibleToFinish) {
  for (int seed = 1; seed <= children(3); ++seed) play_to_the_end(seed, 1 + seed % 3);
}

/// Whether a line of a play-through acts on a hand.
bool takes_hand(std::string_view line) {
  return line == "tap hand" || line.starts_with("press hand") || line.starts_with("drag hand");
}

// A child taps a finger as soon as she sees it. The new player's route is played so: where it waits for the narrator
// to go, and then a moment more, before it takes a hand, it takes the hand the very frame it shows instead.
TEST(Route, EveryFingerTakesATapTheMomentItShows) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "the first play takes a daily gift and a new player's larder";
  auto lines = lines_of("first_play.inc");
  lines.emplace_back("tap hand");  // on the energy potion, which ends the tutorial
  for (const int width : {1920, 1440}) {
    SCOPED_TRACE(width);
    Driver eager({.display = {width, 1080}});
    for (std::size_t nth = 0; nth < lines.size(); ++nth) {
      const std::string& line = lines[nth];
      const auto hand_next = [&](std::size_t at) { return at < lines.size() && takes_hand(lines[at]); };
      const bool waits_for_hand = hand_next(nth + 1) || (hand_next(nth + 2) && lines[nth + 1] == "wait 40");
      if ((line == "until no o_tutorial_pemma" || line == "wait 40") && waits_for_hand) continue;
      // A finger shows once it is drawn, or listed as the browser's tests and the driver's `fingers` list them: the
      // two come in the same frame, or a test that follows the list taps a hand she has seen for a while already.
      if (takes_hand(line))
        eager.until([&] {
          const bool drawn = !drive::shown_hands(eager.game()).empty(), listed = !finger_paths(eager.game()).empty();
          EXPECT_EQ(drawn, listed) << "before " << line << ", step " << nth + 1 << " of the route";
          return drawn || listed;
        });
      ASSERT_NO_THROW(eager.run_line(line, drive::plays_folder())) << line << ", step " << nth + 1 << " of the route";
    }
    EXPECT_TRUE(eager.game().tutorial_finished());
  }
}

/// Whether a line of a play-through puts the pointer down or sends a key, and where not on a hand.
bool presses_beside_a_hand(std::string_view line) {
  for (const std::string_view command : {"tap ", "press ", "drag ", "key "})
    if (line.starts_with(command)) return !line.substr(command.size()).starts_with("hand");
  return false;
}

// A child who cannot read does what the hands show and nothing more: while a finger shows, the new player's route
// presses only on it. Where no finger shows (the home screen, the story, the little games, the narrator's lines) it
// presses where she would.
TEST(Route, PressesNothingButTheFingerWhileOneShows) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "the first play takes a daily gift and a new player's larder";
  auto lines = lines_of("first_play.inc");
  for (const int width : {1920, 1440}) {
    SCOPED_TRACE(width);
    Driver child({.display = {width, 1080}});
    for (std::size_t nth = 0; nth < lines.size(); ++nth) {
      const std::string& line = lines[nth];
      if (presses_beside_a_hand(line)) {
        const auto shown = finger_paths(child.game());
        EXPECT_TRUE(shown.empty()) << line << ", step " << nth + 1 << " of the route, while a finger shows in room "
                                   << child.game().room_number();
      }
      ASSERT_NO_THROW(child.run_line(line, drive::plays_folder())) << line << ", step " << nth + 1 << " of the route";
    }
  }
}

void expect_free_play(Game& game) {
  EXPECT_TRUE(game.tutorial_finished());
  EXPECT_FALSE(game.exists<SkipButton>());
  EXPECT_FALSE(blocked(game, TapGate::narrator | TapGate::still_narrator));
  EXPECT_GT(open_challenge_count(game), 0);
  EXPECT_GE(game.record._pemma_level, 2);
  EXPECT_TRUE(game.record._can_play);
}

TEST(Route, ASkipAnywhereOnTheWayEndsItForGood) {
  for (int seed = 1; seed <= children(6); ++seed) {
    Child child(seed, seed % 2 == 0 ? 1920 : 1440);
    const int turns = seed * 67 % 500;
    for (int turn = 0; !child.game().tutorial_finished() && (turn < turns || !child.skip()); ++turn) {
      ASSERT_LT(turn, most_turns);
      child.take_turn();
    }
    if (child.game().tutorial_finished()) continue;  // she was through before her turn to skip
    SCOPED_TRACE(child.whereabouts());
    const Room room = child.game().room();
    child.run("until o_levelup_panel");
    EXPECT_EQ(child.game().room(), room);
    expect_free_play(child.game());

    // No orderly end: what is stored by now has to be enough.
    Driver next_day({.save = *child.storage().read(save_file_name), .date = "2026-03-05 12:00:00"});
    if (!next_day.game().record._demo2in1)  // which brings no daily gift
      next_day.run("until o_gui_panel_external\nwait 45\nkey backspace\nuntil no o_gui_panel_external");
    for (const Room visited : {Room::worldmap, room}) next_day.go_to(visited);
    expect_free_play(next_day.game());
  }
}

}  // namespace
}  // namespace pemma
