/*
 * Plays purchases and item uses the way a player makes them, then checks the stock, stars, energy
 * and dialogs that result. The buying tests press a dialog's button through confirm and look at
 * which dialog follows, while the quick-use tests mostly tap items in the opened inventory. Script
 * lines given to the Player seed the save, and later changes go straight into the record. Many
 * steps first wait for a panel to settle, close or finish moving, because the next press depends
 * on it.
 */
#include "economy/buying.h"

#include "characters/pemma/pemma.h"
#include "economy/stock.h"
#include "progression/level_rewards.h"
#include "support/player.h"
#include "ui/bag/balloons.h"
#include "ui/bag/quick_use.h"
#include "ui/dialogs/button_kinds.h"
#include "ui/dialogs/panel.h"
#include "ui/hud/inventory.h"

namespace pemma {
namespace {

using Action = void (*)(o_gui_panel_external&);

// Gives null when no dialog is open. The last line of confirm checks for that, while the other
// callers dereference the result at once and so need an open dialog.
o_gui_panel_external* open_dialog(Player& player) { return player.game().first<o_gui_panel_external>(); }

/// Presses the open dialog's price button, and says which dialog follows it.
DialogType confirm(Player& player, Action action) {
  // The handle turns false once its dialog is destroyed, which the second wait relies on; a plain
  // pointer would dangle there.
  const Handle<o_gui_panel_external> dialog = *open_dialog(player);
  player.until([&] { return dialog->settled(); });
  action(*dialog);
  player.until([&] { return !dialog; });
  return open_dialog(player) ? open_dialog(player)->dialog_type : dlg_none;
}

void open_column(Player& player) {
  open_inventory(player.game());
  player.wait(90);
}

void tap_item(Player& player, Item item) {
  for (const auto& quick : player.game().each<o_gui_inventory>())
    if (quick.item == item) return player.tap(quick.pos);
  // FAIL returns from the function it stands in, so this helper has to return void.
  FAIL() << info(item).name << " is not out";
}

TEST(Buying, EveryLockedItemUnlocksEarlyAtItsPriceAndTheLastOneIsCelebrated) {
  Player player(Room::living);
  Game& game = player.game();
  for (const Item item : all_items()) {
    if (is_unlocked(game, item)) continue;
    SCOPED_TRACE(info(item).name);
    // Still unset before each locked item, so only the last unlocking can be what sets it.
    EXPECT_FALSE(game.record.show_unlocked_house);
    // One star short of the price must change nothing. With the exact price the balance drops to
    // 0, and the item arrives with one more than its starting stock.
    game.record._stars = info(item).unlock_price - 1;
    EXPECT_FALSE(unlock_early(game, item) || is_unlocked(game, item));
    ++game.record._stars;
    EXPECT_TRUE(unlock_early(game, item));
    EXPECT_EQ(game.record._stars, 0);
    EXPECT_EQ(owned(game, item), info(item).start_stock + 1);
  }
  player.wait(1);
  // The last to be unlocked is the home's sixth, which a touch laptop has from the start.
  if (!game.record._demo2in1) player.run("expect stats status_home6 1\nexpect shop_home inventory6 1");
  player.run("expect stats unlocked_house 1");
  EXPECT_EQ(open_dialog(player)->dialog_type, dlg_all_unlocked);
}

TEST(Buying, OnlyTheFirstLollipopPuffsItsPadlockAway) {
  // The stars go 250, 150, 50, as each lollipop costs 100, so the third purchase is refused and 50
  // remain.
  Player player(Room::living, "set stats status_happiness2 1\nset currency stars 250");
  open_column(player);
  for (const char* puff : {"expect o_unlock_effect", "expect no o_unlock_effect"}) {
    // With none in stock a tap opens the offer to buy instead of using one.
    player.record().stock(Item::lollipop).owned = 0;
    tap_item(player, Item::lollipop);
    EXPECT_EQ(confirm(player, sc_gui_button_clicked_type0), dlg_none);
    player.run(puff);
    // The first round's effect has to be gone before the second round checks that there is none.
    player.wait(47);
  }
  sc_create_gui_dialog_external(player.game(), dlg_buy_item, {.item = Item::lollipop});
  EXPECT_EQ(confirm(player, sc_gui_button_clicked_type0), dlg_insufficient_coins);
  EXPECT_EQ(player.record()._stars, 50);
}

TEST(Buying, OutOfEnergyTheButtonFirstBuysAPotionAndThenUsesIt) {
  Player player(Room::bedroom, "set shop_happiness inventory3 0\nset currency stars 1000");
  player.record()._energy_amount = 0;
  player.run("until o_gui_energy_potion");
  sc_create_energy_dialog(player.game());
  // The first press spends all 1000 stars on a potion and the same dialog comes back. The second
  // press uses that potion, which brings energy to 30 and the stock back to 0.
  EXPECT_EQ(confirm(player, sc_gui_button_clicked_type14), dlg_out_of_energy);
  player.run("expect currency stars 0\nexpect shop_happiness inventory3 1");
  EXPECT_EQ(confirm(player, sc_gui_button_clicked_type14), dlg_none);
  player.run("wait 2\nexpect stats_pemma energy 30\nexpect shop_happiness inventory3 0\nexpect no o_gui_energy_potion");
}

TEST(QuickUse, TheFloatingPotionWakesHerAndAFullChildWastesNone) {
  Player player(Room::bedroom, "set shop_happiness inventory3 2");
  player.record()._energy_amount = 0;
  // The floating potion takes one of the two and fills the energy to 30. The tap in the column is
  // then answered with the text about full energy, and the other potion stays.
  player.run("until o_gui_energy_potion\ntap o_gui_energy_potion\nexpect stats_pemma energy 30");
  open_column(player);
  tap_item(player, Item::energy_potion);
  EXPECT_EQ(open_dialog(player)->content.text, energy_is_full_text);
  EXPECT_EQ(owned(player.game(), Item::energy_potion), 1);
}

TEST(QuickUse, TheTutorialWithholdsEachItemUntilItsTurnAndEndsWithTheEnergyPotion) {
  Player player(Room::living, "set shop_happiness inventory2 1");
  Record& record = player.record();
  // With both flags off, the energy potion's turn in the tutorial has not come, so none of the
  // three items may be used up.
  record._tutorial_gave_energy = record._tutorial_request_energy = false;
  open_column(player);
  for (const Item item : {Item::energy_potion, Item::happiness_potion, Item::lollipop}) {
    tap_item(player, item);
    EXPECT_EQ(owned(player.game(), item), 1);
  }
  EXPECT_THAT(open_dialog(player)->content.text, testing::HasSubstr("finish the#Tutorial"));
  sc_gui_external_exit(*open_dialog(player));
  // The panel has to be gone so that the next tap meets the item and not the dialog.
  player.run("until no o_gui_panel_external");

  record._tutorial_request_energy = true;
  tap_item(player, Item::energy_potion);
  EXPECT_TRUE(player.game().tutorial_finished());
  player.run("expect o_unlock_effect\nexpect shop_happiness inventory3 0");
}

TEST(QuickUse, TheLollipopIsGivenOnlyToAChildWhoIsFree) {
  struct Case {
    PemmaState state;
    const char* refusal;
    PemmaState after;
  };
  // A null refusal means that the lollipop is taken. A child with bad breath takes it without
  // changing state, so there only the stock and the dirt show that it was given.
  for (const auto& [state, refusal, after] : {Case{pemma_state_happy, nullptr, pemma_state_eat},
                                              Case{pemma_state_bad_breath, nullptr, pemma_state_bad_breath},
                                              Case{pemma_state_eat_big, "to eat", pemma_state_eat_big},
                                              Case{pemma_state_dance, "to finish", pemma_state_dance}}) {
    SCOPED_TRACE(state);
    Player player(Room::living, "set shop_happiness inventory2 1\nset stats_pemma pemma_room 10");
    open_column(player);
    // The press and the release are split so that the child's state can be set between them: the
    // state at the release decides.
    player.run("press o_gui_pause_lollipop");
    o_pemma& child = *player.game().first<o_pemma>();
    child.start(state);
    player.record().dirt_number = 11;
    player.release();
    if (player.record()._demo2in1) player.wait(1);  // where the tap begins at its release
    EXPECT_EQ(child.state, after);
    EXPECT_EQ(owned(player.game(), Item::lollipop), refusal ? 1 : 0);
    // A lollipop that is given raises the dirt number by one, from 11 to 12.
    EXPECT_EQ(player.record().dirt_number, refusal ? 11 : 12);
    if (refusal) {
      EXPECT_THAT(open_dialog(player)->content.text, testing::HasSubstr(refusal));
    }
  }
}

TEST(QuickUse, ATappedBalloonSwellsPopsOnceAndAddsFun) {
  Player player(Room::living, "set stats_pemma pemma_room 10\nset stats_pemma mood4 0.5");
  release_balloons(player.game());
  // Searches from far down, at a height of 5000, where a balloon has to be the nearest object, and
  // then moves it to where a tap can reach it.
  const Handle<Object> balloon = *player.game().nearest<Object>({500, 5000});
  balloon->pos = {500, 400};
  // The balloon must outlast all four taps, since each reads its position; it is gone within the 6
  // frames that follow.
  for (int taps = 0; taps < 4; ++taps) player.tap(balloon->pos);
  player.wait(6);
  EXPECT_FALSE(balloon);
  // The mood rises from 0.5 by about 0.06. A second gain of that size would give 0.62 and fail, so
  // the extra taps must add nothing.
  EXPECT_NEAR(player.record()._mood[need_fun].level, 0.56, 0.011);
}

}  // namespace
}  // namespace pemma
