// A hint that a child has let go of without doing its step comes back, as it showed at first.

#include <algorithm>
#include <fstream>

#include "assets/rooms/bathroom/bathtub.h"
#include "assets/rooms/kitchen/sink.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "core/controls/tap_gate.h"
#include "core/larder.h"
#include "drive/commands.h"
#include "drive/screen.h"
#include "rooms/bathroom/tools/hand_shower.h"
#include "rooms/kitchen/dishes.h"
#include "rooms/kitchen/sink/plates.h"
#include "support/player.h"

namespace pemma {
namespace {

/// A player in the middle of the tutorial.
class Learner : public Player {
 public:
  Learner() : Player("set tutorial pool 1") { record()._tutorial_gave_energy = false; }

  /// The one hand that shows, and where it rests.
  Point hand_at_rest() {
    EXPECT_EQ(drive::shown_hands(game()).size(), 1U);
    EXPECT_TRUE(record().show_gui_hand);
    return record().gui_hand.start;
  }

  bool hand_shows() { return !drive::shown_hands(game()).empty(); }

  /// Taps the narrator's lines away, as they are said.
  void hear_out() {
    for (int line = 0; line < 20 && blocked(game(), TapGate::narrator); ++line) run("wait 60\ntap 20 600");
    run("until no o_tutorial_pemma\nwait 40");
  }
};

// The steps of the first bath, as the new player's route takes them: the hair clips, then a tool a paragraph.
std::vector<std::string> bath_steps() {
  std::ifstream file(drive::plays_folder() / "guided_bath.inc");
  std::vector<std::string> steps{""};
  for (std::string line; std::getline(file, line);) {
    if (line.empty()) steps.emplace_back();
    if (!line.starts_with('#')) steps.back() += line + '\n';
  }
  return steps;
}

/// Before her first meal, with the bread from the oven on the table.
struct Hungry : Learner {
  Hungry() {
    record()._tutorial_feed = false;
    record().kitchen_food = 0;
    record().kitchen_food_amount = Meal::servings;
    go_to(Room::kitchen);
    wait(40);
  }

  Point fingertip() { return drive::shown_hands(game()).at(0).at; }
};

// The bread is to be dragged to her, and the hand shows just that: its finger comes down on the bread, carries it
// up to her mouth and lifts, again and again.
TEST(Hints, TheBreadsHandCarriesItToHerMouth) {
  Hungry learner;
  const Point rest = learner.hand_at_rest();
  const Box her = learner.game().first<o_pemma>()->touch_box();
  double nearest_the_bread = 1e9;
  double highest_on_her = her.bottom;
  for (int frame = 0; frame < 2 * 110; ++frame) {
    learner.wait(1);
    const Point tip = learner.fingertip();
    nearest_the_bread = std::min(nearest_the_bread, distance(tip, rest));
    if (her.contains(tip)) highest_on_her = std::min(highest_on_her, tip.y);
  }
  EXPECT_LT(nearest_the_bread, 1) << "it presses on the bread";
  EXPECT_LT(highest_on_her, her.top + her.height() / 2) << "it reaches her head";
}

// Wherever the finger is as it carries the bread, a press on it takes the bread: let go on her, she eats; let go
// elsewhere, the bread goes home and the hand shows the drag again at once.
TEST(Hints, APressOnTheBreadsFingerAtAnyMomentTakesTheBread) {
  for (const int moment : {12, 25, 40, 55, 70, 85, 100}) {
    SCOPED_TRACE(moment);
    Hungry learner;
    learner.run("tap o_kitchen_food\nwait 12");  // the showing starts again, from the bread
    learner.wait(moment - 12);
    learner.run("press hand\nwait 2");
    EXPECT_FALSE(learner.hand_shows()) << "the bread is in her hand";
    learner.run("move 200 900 5\nrelease\nwait 1");
    EXPECT_TRUE(learner.hand_shows()) << "let go of, it shows how again";
  }
}

TEST(Hints, TheBreadsHandGoesForGoodOnceSheHasEaten) {
  Hungry learner;
  learner.run("drag hand to o_pemma");
  learner.hear_out();
  learner.wait(120);
  EXPECT_TRUE(learner.record()._tutorial_feed);
  EXPECT_FALSE(learner.hand_shows());
}

TEST(Hints, EachBathToolLetGoOfTooSoonIsPointedAtAgain) {
  Learner learner;
  learner.record()._tutorial_bath_completed = learner.record()._tutorial_bathtub = false;
  learner.record()._tutorial_bathed = false;
  learner.go_to(Room::bathtub);
  learner.wait(40);
  const auto steps = bath_steps();
  ASSERT_EQ(steps.size(), 5U) << "the clips, the shampoo, the sponge, the shower and the towel";
  learner.run(steps[0]);

  Point rest;
  for (std::size_t tool = 1; tool < steps.size(); ++tool) {
    SCOPED_TRACE(steps[tool]);
    learner.hear_out();
    rest = learner.hand_at_rest();
    learner.run("press hand\nmove wide 790 500 10\nrelease\nwait 90");
    EXPECT_EQ(learner.hand_at_rest(), rest);
    learner.run(steps[tool]);
  }
  learner.hear_out();
  EXPECT_TRUE(learner.record()._tutorial_bath_completed);
  for (const auto& hand : drive::shown_hands(learner.game())) EXPECT_NE(hand.at, rest) << "the towel is put away";
  EXPECT_NE(learner.record().gui_hand.start, rest);
}

// The hand carries the shower from its button to her head and, once her head is rinsed, down to her body; the faint
// copy of the shower that shows it goes along under the finger the whole way.
TEST(Hints, TheShowersCopyGoesWhereTheHandCarriesIt) {
  Learner learner;
  learner.record()._tutorial_bath_completed = learner.record()._tutorial_bathtub = false;
  learner.go_to(Room::bathtub);
  learner.wait(40);
  const auto steps = bath_steps();
  for (std::size_t step = 0; step < 3; ++step) learner.run(steps[step]);  // the clips, the shampoo and the sponge
  learner.hear_out();

  // To her head, then with her head rinsed and the shower let go of, to her body.
  for (const std::string rinse : {"", "press hand\nmove wide 1050 500 15\nwait 60\nrelease\nwait 90"}) {
    SCOPED_TRACE(rinse.empty() ? "to her head" : "to her body");
    learner.run(rinse);
    const Point far_end = finger_paths(learner.game()).at(0).far_end;
    double farthest_from_the_finger = 0;
    double nearest_the_far_end = 1e9;
    for (int frame = 0; frame < 120; ++frame) {
      learner.wait(1);
      ASSERT_FALSE(learner.game().exists<HandShower>());
      const Point tip = drive::shown_hands(learner.game()).at(0).at;
      for (const auto& copy : learner.game().canvas.shown(s_bathtub_shower)) {
        farthest_from_the_finger = std::max(farthest_from_the_finger, distance(copy.at, tip));
        nearest_the_far_end = std::min(nearest_the_far_end, distance(copy.at, far_end));
      }
    }
    EXPECT_LT(farthest_from_the_finger, 1);
    EXPECT_LT(nearest_the_far_end, 1) << "the copy is carried all the way";
  }
}

TEST(Hints, EveryPlateOfTheTutorialsWashingUpShowsHowItGoesIntoTheBasin) {
  Learner learner;
  add_dirty_plates(learner.game(), 2);
  learner.go_to(Room::sink);
  const auto shows_how = [&] {
    learner.wait(30);
    return !learner.game().canvas.shown(s_sink_plate_object).empty() && !learner.game().exists<o_sink_plate_object>();
  };
  EXPECT_TRUE(shows_how());
  learner.run("include scrub_plate.inc");
  EXPECT_EQ(learner.record().dish_number, 1);
  EXPECT_TRUE(shows_how()) << "the second plate";

  // Once the tutorial is over, only the very first plate is shown.
  learner.record()._tutorial_gave_energy = true;
  EXPECT_FALSE(shows_how());
}

}  // namespace
}  // namespace pemma
