/*
 * Opens the shop with a chosen number of stars and checks what can be bought, what is refused and
 * how the shop is left. Shopper does the navigating: it turns to the tab and page of an item, taps
 * the item's button, and waits for dialogs to settle or disappear. Tests change stars or stock in
 * the record between taps, and read results from the record, the save or the screen. Where a test
 * needs an untouched shop for each case, it builds a new Shopper inside the loop.
 */
#include "ui/shop/shop.h"
#include "economy/stock.h"
#include "support/player.h"
#include "ui/dialogs/panel.h"
#include "ui/shop/entry.h"

namespace pemma {
namespace {

/// A player in front of the open shop.
class Shopper : public Player {
 public:
  // The stars are set after the base has started the game and before the shop opens. The 50 frames
  // let the shop finish opening before the first tap.
  explicit Shopper(int coins, Room room = Room::shop, std::string_view seeds = {}) : Player(room, seeds) {
    record()._stars = coins;
    sc_create_gui_dialog_shop(game());
    wait(50);
  }

  // Needs an open shop, as it dereferences the first one found without a check.
  o_gui_shop_external& shop() { return *game().first<o_gui_shop_external>(); }

  /// Turns to the item's page, and says where its button is.
  Point find(Item item) {
    shop().select(tab_of(item));
    // A page holds three items, so the item with index 7 is on page 7 / 3 = 2, counted from 0.
    shop().turn_page(index_of(item) / 3);
    for (const auto& entry : game().each<o_gui_shop_button>())
      if (entry.item == item) return entry.pos;
    throw std::runtime_error("the item is not on its page");
  }
  void tap_entry(Item item) { tap(find(item)); }

  o_gui_panel_external& dialog() {
    // The existence check comes first, so settled is not asked of a dialog that is not there yet.
    until([&] { return game().exists<o_gui_panel_external>() && game().first<o_gui_panel_external>()->settled(); });
    return *game().first<o_gui_panel_external>();
  }
  void dismiss_dialog() { run("key backspace\nuntil no o_gui_panel_external\nwait 50"); }
};

TEST(Shop, SellsEveryUnlockedItemAtExactlyItsPriceAndStoresThePurchaseWhole) {
  Shopper player(0);
  for (const Item item : all_items()) {
    if (info(item).kind == ItemInfo::Kind::always_owned) continue;
    SCOPED_TRACE(info(item).name);
    // Sets the stock to none and unlocked, so each item is judged by its price alone. One star
    // short must sell nothing; the exact price must leave 0 stars and a stock of 1 in the save.
    player.record().stock(item) = {.owned = 0, .unlocked = true};
    player.record()._stars = info(item).price - 1;
    player.tap_entry(item);
    EXPECT_EQ(owned(player.game(), item), 0);

    ++player.record()._stars;
    player.tap_entry(item);
    EXPECT_EQ(player.saved("currency", "stars"), 0);
    EXPECT_EQ(player.saved("shop_" + std::string(sc_get_key_string(tab_of(item))),
                           "inventory" + std::to_string(index_of(item))),
              1);
  }
  EXPECT_EQ(player.saved("stats", "initial_bowl"), 1);
}

TEST(Shop, TakesNoCoinsForWhatIsSoldOutOrAtItsCap) {
  // Bread starts at 99, its cap, so its tap must be turned down although there are plenty of
  // stars.
  Shopper player(5000, Room::shop, "set shop_food inventory0 99");
  player.tap_entry(Item::bread);
  player.tap_entry(Item::talking_doll);
  EXPECT_EQ(player.record()._stars, 5000);
  EXPECT_EQ(player.shop().total_items_bought, 0);
}

TEST(Shop, TheLargeFishTankFollowsTheSmallOneAndEitherCanBeChosen) {
  Shopper player(1000, Room::shop, "set stats status_pet4 1\nset stats status_pet5 1");
  player.tap_entry(Item::large_fish_tank);
  EXPECT_THAT(player.dialog().content.text, testing::HasSubstr("previous fish tank"));
  player.dismiss_dialog();
  EXPECT_EQ(player.record()._stars, 1000);

  player.tap_entry(Item::small_fish_tank);
  player.run("expect \"Sold Out!\"");
  player.tap_entry(Item::large_fish_tank);
  // Buying the large tank puts it in use as type 1, and the Use button goes back to the small one,
  // type 0. The two tanks cost 950 of the 1000 stars.
  player.run("expect stats fish_tank_type 1\ntap \"Use\"\nexpect stats fish_tank_type 0\nexpect currency stars 50");
}

TEST(Shop, PaysFreeCoinsOnlyWhenAVideoIsReady) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "a touch laptop sells no coins";
  Shopper player(0);
  player.run("tap o_gui_shop_button");
  EXPECT_EQ(player.dialog().dialog_type, dlg_offline);
  player.dismiss_dialog();
  player.run("network on\ntap o_gui_shop_button");
  EXPECT_THAT(player.dialog().content.text, testing::HasSubstr("no video"));
  EXPECT_EQ(player.record()._stars, 0);
}

TEST(Shop, OutsideItsRoomItClosesEvenDuringTheTutorialAndStartsNoLesson) {
  // Both ways of closing get their own Shopper, because each one ends with the shop gone.
  for (const char* closing : {"tap o_gui_shop_button_exit", "key backspace"}) {
    Shopper player(0, Room::living, "set tutorial shop_tab 0");
    player.record()._tutorial_gave_energy = false;
    player.tap_entry(Item::formal_dress);
    EXPECT_FALSE(player.record()._tutorial_shop_tab);
    player.run(closing);
    player.run("wait 12\nexpect no o_gui_shop_external\nexpect no o_gui_shop_button");
    EXPECT_FALSE(player.record().paused);
  }
}

TEST(Shop, TakesNoInputUnderAnotherPanelOrWhileHandingOver) {
  // The lambdas capture nothing, so they convert to plain function pointers and reach the game
  // through their argument.
  const std::array<void (*)(Shopper&), 3> covers{
      [](Shopper& player) { tell_player(player.game(), "Hello"); },
      [](Shopper& player) { player.record()._experience = player.record().experience_bar = 1; },
      [](Shopper& player) { player.shop().sc_shop_transition_to_panel(dlg_offline); }};
  for (const auto cover : covers) {
    Shopper player(1000);
    const Point bread = player.find(Item::bread);
    // The button is pressed before the cover appears and released after it, so a purchase begun in
    // time must still be dropped. The later keys and taps must not close the shop, change its tab
    // or start a room change.
    player.press(bread);
    cover(player);
    player.release();
    player.run("key backspace\ntap o_gui_shop_button_exit\ntap o_gui_shop_tab_external");
    player.tap(bread);
    EXPECT_EQ(player.record()._stars, 1000);
    EXPECT_EQ(player.shop().tab(), Tab::food);
    EXPECT_TRUE(player.game().curtain_idle());
  }
}

TEST(Shop, LeavesItsRoomByWhatWasBought) {
  Shopper browser(0);
  // Leaving without a purchase leads to room 7, whereas the buyer below is sent to the living
  // room.
  browser.run("key backspace\nuntil room 7");

  Shopper buyer(200);
  buyer.tap_entry(Item::bread);
  buyer.tap_entry(Item::biscuit);
  buyer.run("tap o_gui_shop_button_exit");
  EXPECT_EQ(buyer.record()._next_room, Room::living);
  // Two purchases add up to 0.002.
  EXPECT_DOUBLE_EQ(buyer.record().activity_exp, 0.002);
}

}  // namespace
}  // namespace pemma
