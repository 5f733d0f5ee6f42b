// A child taps what mom has just spoken of the moment mom has finished, before its hand has come: the dialog that
// opens points the way on over itself, as it does for a child who waits for the hand.

#include "characters/hands.h"
#include "core/controls/tap_gate.h"
#include "drive/screen.h"
#include "support/player.h"

namespace pemma {
namespace {

/// A tutorial whose last line leaves a hand on something that opens a dialog, and the control that the dialog's
/// own hand points at.
struct Moment {
  const char* why;
  void (*stage)(Record&);
  Room room;
  const char* tapped;
  const char* control;
  bool last_control;   ///< the last of that name, else the first
  const char* way_on;  ///< a line of a play that the control's tap leads to
};

// Each as far as the tutorial has come then.
const Moment moments[]{
    {"the house's preview, at the first visit of the map",
     [](Record& r) {
       r._tutorial_worldmap = r._tutorial_living = false;
       r._tutorial_part2_park = r._tutorial_sleep_bed = r._tutorial_part2_sleep = r._tutorial_sink_sleep = false;
     },
     Room::worldmap, "o_worldmap_house", "o_gui_button_external", true, "until room 10"},
    {"the toys list, when she first wants a toy",
     [](Record& r) { r._tutorial_bedroom = r._tutorial_request_toy = r._tutorial_toys = r._tutorial_toy = false; },
     Room::bedroom, "o_bedroom_toys", "o_gui_toys_button", false, "until o_tutorial_pemma"},
};

class Eager : public Player {
 public:
  Eager(const Moment& moment, int width) : Player("", {.display = {width, 1080}}) {
    record()._tutorial_gave_energy = false;
    moment.stage(record());
    go_to(moment.room);
    // Mom's lines, tapped away as they are typed, up to the last, which leaves the tutorial's pointer.
    for (int line = 0; line < 20 && !find_hand(game(), hand_tutorial_pointer); ++line) run("wait 60\ntap 20 600");
  }
};

bool lies_on(const Game& game, const Instance& thing, Point point) {
  return drive::box_on_screen(game, thing, thing.box()).contains(point);
}

/// Taps what the tutorial's hand will point at, some frames after mom's last line, and follows the dialog's own hand
/// if one opened. Whether it did.
bool dialog_opened_by_tap(const Moment& moment, int width, int frame) {
  Eager eager(moment, width);
  const Game& game = eager.game();
  eager.wait(frame);
  eager.run(std::string("tap ") + moment.tapped + "\nwait 60");
  // Before mom has gone the tap does nothing, and she taps again.
  if (!blocked(game, TapGate::dialog)) return false;
  const auto controls = drive::instances_named(game, moment.control);
  EXPECT_FALSE(controls.empty());
  if (controls.empty()) return true;
  const Instance& control = moment.last_control ? *controls.back() : *controls.front();
  const auto fingers = finger_paths(game);
  EXPECT_EQ(fingers.size(), 1U);
  if (fingers.size() != 1) return true;
  EXPECT_TRUE(lies_on(game, control, fingers[0].rest) && lies_on(game, control, fingers[0].far_end));
  EXPECT_EQ(drive::shown_hands(game).size(), 1U) << "the finger listed is not drawn";
  EXPECT_NO_THROW(eager.run(std::string("tap hand\n") + moment.way_on));
  return true;
}

class EagerTaps : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Tutorial, EagerTaps, testing::Values(1920, 1440));

// At every frame from the end of mom's line to the coming of the hand.
TEST_P(EagerTaps, TheDialogOpenedBeforeItsHandCamePointsTheWayOn) {
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.why);
    int hand_comes = 0;
    {
      Eager patient(moment, GetParam());
      ASSERT_NE(find_hand(patient.game(), hand_tutorial_pointer), nullptr) << "the tutorial left no pointer";
      for (; finger_paths(patient.game()).empty(); ++hand_comes) patient.wait(1);
    }
    int opened_early = 0;
    for (int frame = 0; frame <= hand_comes; ++frame) {
      SCOPED_TRACE("tapped " + std::to_string(frame) + " frames after the last line, its hand at " +
                   std::to_string(hand_comes));
      if (dialog_opened_by_tap(moment, GetParam(), frame) && frame < hand_comes) ++opened_early;
    }
    EXPECT_GT(opened_early, 0) << "no dialog opened before the hand came";
  }
}

}  // namespace
}  // namespace pemma
