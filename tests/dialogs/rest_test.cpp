/*
 * Taps things in the bedroom, bathroom and park while she is waking or has no energy left, and
 * checks which dialog, if any, refuses her.
 */
#include <string>
#include <vector>

#include "characters/pemma/pemma.h"
#include "support/player.h"
#include "ui/dialogs/panel.h"

namespace pemma {
namespace {

// How rested she must be differs by what is asked: each of these asks it of a state she may be in.
TEST(Rest, EachPlaceAsksHerToBeAsRestedAsItNeeds) {
  using Change = void (*)(Game&);
  // Lambdas that capture nothing convert to plain function pointers, so they fit in the table.
  const Change waking = [](Game& game) { game.first<o_pemma>()->state = pemma_state_waking; };
  const Change spent = [](Game& game) { game.record._energy_amount = 0; };
  struct Case {
    const char* what;
    Room room;
    const char* tapped;
    Change child;
    DialogType refusal;
  };
  // The mirror appears both ways: being spent stops her there, but waking does not.
  for (const Case& tap : std::vector<Case>{
           {"the toys, while she wakes", Room::bedroom, "o_bedroom_toys", waking, dlg_must_rest},
           {"the wardrobe, while she wakes", Room::bedroom, "o_bedroom_wardrobe", waking, dlg_must_rest},
           {"the mirror, while she wakes", Room::bathroom, "o_bathroom_mirror", waking, dlg_none},
           {"the mirror, spent", Room::bathroom, "o_bathroom_mirror", spent, dlg_out_of_energy},
           {"the ice cream, spent", Room::park, "o_park_icecream", spent, dlg_out_of_energy},
           {"the ice cream, while she wakes", Room::park, "o_park_icecream", waking, dlg_none},
       }) {
    SCOPED_TRACE(tap.what);
    Player player(tap.room);
    Game& game = player.game();
    // Applied once the room is running, because waking needs a Pemma to exist. Each case has its
    // own Player, so no state carries over.
    tap.child(game);
    player.run(std::string("tap ") + tap.tapped);
    const auto* panel = game.first<o_gui_panel_external>();
    EXPECT_EQ(panel ? panel->dialog_type : dlg_none, tap.refusal);
  }
}

}  // namespace
}  // namespace pemma
