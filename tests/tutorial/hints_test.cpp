// A hint that a child has let go of without doing its step comes back, as it showed at first.

#include <fstream>

#include "assets/rooms/kitchen/sink.h"
#include "characters/hands.h"
#include "core/controls/tap_gate.h"
#include "core/larder.h"
#include "drive/commands.h"
#include "drive/screen.h"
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

TEST(Hints, TheBreadsHandComesBackAfterATapAndGoesForGoodOnceSheHasEaten) {
  Learner learner;
  learner.record()._tutorial_feed = false;
  learner.record().kitchen_food = 0;
  learner.record().kitchen_food_amount = Meal::servings;
  learner.go_to(Room::kitchen);
  learner.wait(40);
  const Point rest = learner.hand_at_rest();

  learner.run("tap o_kitchen_food\nwait 10");
  EXPECT_FALSE(learner.hand_shows()) << "while the bread flies home";
  learner.wait(60);
  EXPECT_EQ(learner.hand_at_rest(), rest);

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
