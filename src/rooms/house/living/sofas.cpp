/*
 * Sets up the living room's two jumping seats, each a JumpingFurniture with its own design and its
 * own reaction when a bout begins. They are tied together by one tutorial flag: the armchair's
 * first bout sets it, and the large sofa ignores taps until then. Both bouts earn the same sofa
 * request's reward.
 */
#include "assets/rooms/house/living.h"
#include "characters/hands.h"
#include "characters/requests.h"
#include "core/save.h"
#include "rooms/house/jumping_furniture.h"
#include "rooms/house/living/furniture.h"
#include "tutorial/narrator.h"

namespace pemma {
namespace {

// JumpingFurniture keeps a reference to its design, so a design must outlive the seat, as these
// constants do.
constexpr JumpingFurniture::Design armchair{
    .picture = s_living_sofa_small,
    .size = JumpingSeat::Size::small,
    .jumper_offset = {56, -36},
    .jumper_scale = 0.7,
    .energy_icon_offset = {},
    .environment_per_jump = 0.1,
    .tiredness_per_jump = -0.02,
    .event = "Used Living small sofa",
};

constexpr JumpingFurniture::Design settee{
    .picture = s_living_sofa_large,
    .size = JumpingSeat::Size::large,
    .jumper_offset = {-102, 0},
    .jumper_scale = 0.75,
    .energy_icon_offset = {-60, 0},
    .environment_per_jump = 0.1,
    .tiredness_per_jump = -0.02,
    .event = "Used Living large sofa",
    .gives_way_to = TapGate::child | TapGate::edge_buttons,
};

/// The armchair, which is the first thing that the tutorial has the player tap.
class o_living_sofa_small : public JumpingFurniture {
 public:
  explicit o_living_sofa_small(Game& owner)
      : JumpingFurniture(owner, owner.at_factor(906, 970), owner.record._tutorial_small_sofa, armchair) {
    // On the first visit the flag is still unset here, since the room marks it after furnishing.
    // The hand therefore appears on later visits, until the tutorial is finished.
    if (record._tutorial_living && !game.tutorial_finished())
      sc_create_tutorial_hand(game, pos - Point{0, 100 * sf}, 0.6, pointing_down,
                              sc_get_tutorial_value(game, "b_sofa"));
  }

 private:
  void bout_began() override {
    // Runs for the first bout alone. Marking the flag opens the large sofa to taps, and the hands
    // that pointed the way are removed.
    if (!record._tutorial_request_sofa) {
      mark_done(game, record._tutorial_request_sofa);
      sc_create_tutorial(game, tut_living2, 1);
      game.destroy_all<o_gui_hand>();
    }
    sc_hide_gui_hand(game);
    sc_set_request_reward(game, request_sofa_jump);
  }

  // Holds back her last jump for as long as the narrator blocks the room, so her bout does not end
  // in the middle of the narration.
  bool keeps_her_jumping() const override { return blocked(game, TapGate::narrator); }
};

/// The large sofa, which waits until the armchair has been tried.
class o_living_sofa_large : public JumpingFurniture {
  // The 4:3 layout sees the floor only up to 1680: there the sofa is a shorter one, moved in off the edge.
  static constexpr Scale narrow_size{0.74, 0.9};
  // Static because it is called while the base class's arguments are worked out, before this
  // object exists.
  static double narrow_shift(const Game& game) { return game.narrow() ? -107 : 0; }

 public:
  explicit o_living_sofa_large(Game& owner)
      : JumpingFurniture(owner, owner.at_factor(2302, 951) + Point{narrow_shift(owner) * sf, 0},
                         owner.record._tutorial_large_sofa, settee) {
    if (game.narrow()) scale = narrow_size;
  }

 private:
  void tapped() override {
    // Until the armchair has been used, the tap ends here and no bout starts.
    if (record._tutorial_request_sofa) JumpingFurniture::tapped();
  }
  void bout_began() override { sc_set_request_reward(game, request_sofa_jump); }
};

}  // namespace

void create_sofas(Game& game) {
  game.create<o_living_sofa_small>();
  game.create<o_living_sofa_large>();
}

}  // namespace pemma
