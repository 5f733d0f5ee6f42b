/*
 * Puts the older dialogs, pause buttons, room menu, list and overlays into a running game and
 * checks what they do to the record, the save and the room. A test builds its own Player, creates
 * the older objects straight into the game, and then works them by label, position or object name.
 * What a tap changed is read back from the record, from saved values or from the texts on the
 * canvas. Many tests share one spot for their buttons, so an earlier button has to be gone before
 * the next one is created there.
 */
#include "assets/ui/dialogs.h"
#include "assets/ui/hud.h"
#include "characters/pemma/pemma.h"
#include "core/pause.h"
#include "economy/stock.h"
#include "render/draw.h"
#include "support/player.h"
#include "ui/hud/inventory.h"
#include "ui/legacy/dialog.h"
#include "ui/legacy/list.h"
#include "ui/legacy/pause_menu.h"
#include "ui/legacy/room_menu.h"
#include "ui/legacy/screen_overlay.h"
#include "ui/legacy/tiled_panel.h"

namespace pemma {
namespace {

constexpr Point spot{60, 120};  // clear of every prop

// Waits one step first, so that an object created just before has been drawn. The whole text has
// to match, including each # at which a line is broken; part of a sentence is not found.
bool reads(Player& player, std::string_view text) {
  player.wait(1);
  return std::ranges::any_of(player.game().canvas.shown_texts(),
                             [&](const ShownText& shown) { return shown.text == text; });
}

void tap_label(Player& player, const std::string& label) { player.run("wait 1\ntap \"" + label + '"'); }

// Clears the earlier pause buttons first, because a button can outlive its tap and would then lie
// under the new one at the same spot, leaving it unclear which of the two was tapped.
void tap_menu_button(Player& player, MenuRole role) {
  player.game().destroy_all<o_gui_pause_button>();
  player.tap(player.game().create<o_gui_pause_button>(spot, role).pos);
}

TEST(OlderDialog, HoldsThePauseUntilItsButtonOrTheBackKeyClosesIt) {
  // The first two creators also take a text, so lambdas bring all four to the same signature. Each
  // is then tried with both closers, which makes eight dialogs in one game; a pause left over from
  // one would show in the next.
  const std::function<void(Game&)> creators[]{
      [](Game& game) { sc_create_dialog(game, "Hello"); },
      [](Game& game) { sc_create_dialog_unlocked_house(game, "Well done"); },
      sc_create_dialog_credits,
      sc_create_dialog_parents,
  };
  Player player(Room::living);
  for (const auto& create : creators)
    for (const char* closer : {"tap \"OK\"", "key backspace"}) {
      create(player.game());
      // A press that slides off the button and is let go elsewhere must not count as a tap, so the
      // pause still has to hold here.
      player.run("press o_dialog_button\nmove 10 500\nrelease");
      EXPECT_TRUE(player.record().paused);
      player.run(closer);
      player.run("wait 1\nexpect no o_dialog_button");
      EXPECT_FALSE(player.record().paused) << closer;
    }
  // The unlocked-house dialog was created twice, once for each closer, and the saved value is
  // still expected to be 1: it is a flag and not a count.
  EXPECT_EQ(player.saved("stats", "unlocked_house"), 1);
}

TEST(OlderDialog, ActsOnlyOnItsRightHandButton) {
  Player player(Room::living);
  for (const auto create : {sc_create_rate_dialog, sc_create_exit_dialog}) {
    // Each dialog is dismissed twice, by its left-hand button and by the back key. The single
    // check after the loop covers all four dismissals, since a rating, an ending or a pause from
    // any of them would still be visible there.
    create(player.game());
    tap_label(player, "Cancel");
    create(player.game());
    player.key(&Input::back_key);
  }
  EXPECT_FALSE(player.record()._rated || player.ended() || player.record().paused);

  sc_create_rate_dialog(player.game());
  tap_label(player, "Rate!");
  EXPECT_EQ(player.saved("stats", "rated"), 1);
  // The exit dialog is reached through the menu button this time, which also checks that this role
  // opens it.
  tap_menu_button(player, MenuRole::exit);
  tap_label(player, "Exit");
  EXPECT_TRUE(player.ended());
}

TEST(OlderDialog, SellsForTheLastCoinAndThenOffersWaysToMore) {
  Player player(Room::living, "set currency stars 300");
  Game& game = player.game();
  player.record().stock(Item::pie).owned = 0;  // as a new player's, also on a touch laptop
  sc_create_unlock_dialog(game, {.item = Item::pie, .star_cost = 200, .level = 9});
  tap_label(player, "Unlock");
  EXPECT_TRUE(is_unlocked(game, Item::pie));

  const UnlockOffer pie{.item = Item::pie, .star_cost = 100, .consumable = true};
  // The unlock took 200 of the 300 stars. The first pass pays the remaining 100, leaving 0 stars,
  // one pie and no pause. The second pass cannot pay: stars and pie stay as they were, but the
  // game is now paused because the ways to more stars are on offer.
  for (int times = 0; times < 2; ++times) {
    sc_create_unlock_dialog(game, pie);
    tap_label(player, "Buy");
    EXPECT_EQ(player.saved("currency", "stars"), 0);
    EXPECT_EQ(owned(game, Item::pie), 1);
    EXPECT_EQ(player.record().paused, times == 1);
  }
  player.run("tap o_gui_refill_currency_button\nexpect no o_gui_refill_currency_button");
  EXPECT_TRUE(reads(
      player,
      "There aren't any video advertisements available right now.#Please try again later and claim your FREE Stars!"));

  player.tap(game.create<o_gui_refill_currency_button>(spot, o_gui_refill_currency_button::park).pos);
  player.run("until room 8");
}

// The offer is priced when it opens: coins spent meanwhile are not spent again, below nothing.
TEST(OlderDialog, AnOfferThatTheCoinsNoLongerMeetUnlocksNothing) {
  Player player(Room::living, "set currency stars 300");
  Game& game = player.game();
  // The state is remembered instead of assumed, so the test holds whether or not the pie starts
  // out unlocked.
  const bool unlocked = is_unlocked(game, Item::pie);
  sc_create_unlock_dialog(game, {.item = Item::pie, .star_cost = 200, .level = 9});
  // The offer opened with 300 stars against a price of 200. With 100 left, going through with it
  // would bring the stars to -100, so the tap must change neither the stars nor the lock.
  player.record()._stars = 100;
  tap_label(player, "Unlock");
  EXPECT_EQ(is_unlocked(game, Item::pie), unlocked);
  EXPECT_EQ(player.record()._stars, 100);
}

TEST(OlderDialog, BreaksALongOfferAfter63Characters) {
  // The limit is met exactly by the second case: with 100 Stars the sentence is 63 characters long
  // and stays whole. With 1000 it would be 64, so the last word moves down. In the potion case the
  // number itself would end at character 64, so the break comes before it.
  const std::pair<UnlockOffer, const char*> cases[]{
      {{Item::pizza, 1000000, true}, "You are out of Pizza! You can buy this item for 1000000 Stars."},
      {{Item::watermelon, 100, true}, "You are out of Watermelon! You can buy this item for 100 Stars."},
      {{Item::watermelon, 1000, true}, "You are out of Watermelon! You can buy this item for 1000#Stars."},
      {{Item::happiness_potion, 10000, true},
       "You are out of Happiness Potion! You can buy this item for#10000 Stars."},
  };
  Player player(Room::living);
  for (const auto& [offer, text] : cases) {
    sc_create_unlock_dialog(player.game(), offer);
    EXPECT_TRUE(reads(player, text)) << text;
    player.key(&Input::back_key);
  }
}

TEST(OlderDialog, ShowsTheToyListUntilItsCloseButtonIsTapped) {
  Player player(Room::bedroom);
  sc_create_dialog(player.game(), "");
  player.game().create<o_bedroom_toy_gui>(spot);
  EXPECT_TRUE(reads(player, "Toys Inventory"));
  // The list and the dialog are created separately, yet one tap on the list has to take the
  // dialog's button away and end the pause as well.
  player.run("tap o_bedroom_toy_gui\nexpect no o_dialog_button");
  EXPECT_FALSE(player.record().paused);
}

TEST(OlderDialog, OffersAToyFromTheToyListAndLeavesTheListOpen) {
  Player player(Room::bedroom, "set currency stars 500");
  player.game().create<o_bedroom_toy_gui>(spot);
  sc_create_unlock_dialog(player.game(), {.item = Item::penguin, .star_cost = 300, .level = 12});
  EXPECT_TRUE(reads(player, "Do you want to unlock this item for 300 Stars?"));
  // The list is still there behind the offer, but its hint must not be shown together with the
  // offer's question.
  EXPECT_FALSE(reads(player, "Tap on a toy figure to give it to Pemma."));
  tap_label(player, "Unlock");
  player.run("expect no o_dialog_button\nexpect o_bedroom_toy_gui\nexpect currency stars 200");
}

TEST(OlderPauseMenu, SwitchesSettingsAndCheats) {
  Player player(Room::worldmap);
  Record& record = player.record();
  record.stock(Item::swimming_pool) = {};  // as a new player's, also on a touch laptop
  const int coins = record._stars;
  for (const MenuRole role : {MenuRole::music, MenuRole::sound, MenuRole::coins, MenuRole::quality_low})
    tap_menu_button(player, role);
  EXPECT_FALSE(record._music || record._sound);
  EXPECT_EQ(record._stars, coins + 1000);
  // With medium as the highest quality allowed, a tap on high is refused outright: the quality
  // stays low and is not raised to medium.
  record._max_quality = quality_medium;
  tap_menu_button(player, MenuRole::quality_high);
  EXPECT_EQ(record._quality, quality_low);

  // While the pool is locked its button only brings up a note to be closed with OK. After
  // everything is unlocked the same button leads to room 21.
  tap_menu_button(player, MenuRole::pool);
  tap_label(player, "OK");
  tap_menu_button(player, MenuRole::unlock_everything);
  player.wait(1);
  EXPECT_EQ(player.game().first<o_gui_pause_button>()->alpha, 0.5);
  tap_menu_button(player, MenuRole::pool);
  player.run("until room 21");
}

TEST(OlderPauseMenu, LeavesTheGamePausedBehindItsChallengesAndTrophies) {
  Player player(Room::living);
  tap_menu_button(player, MenuRole::challenges);
  tap_label(player, "OK");
  EXPECT_TRUE(player.record().paused);

  player.game().create<o_gui_pause_trophy>(spot, trophy_icecream);
  for (const char* text :
       {"You can earn this trophy by reaching level 15 at the very#fun 'Icecream Time' mini game!",
        "Congratulations for earning this trophy, it shows your top#skill at the 'Icecream Time' mini game!"}) {
    player.tap(spot);
    EXPECT_TRUE(reads(player, text));
    tap_label(player, "OK");
    EXPECT_TRUE(player.record().paused);
    // Set at the end of the first pass, so the same trophy shows how to earn it first and the
    // congratulation second. Both times OK closes just the note and leaves the pause in place.
    player.record()._achievement.at(trophy_icecream) = true;
  }
}

TEST(OlderPauseMenu, HoldsTheWeather) {
  Player player(Room::worldmap, "", {.dt = 4});
  Weather& weather = player.game().first<o_draw>()->weather;
  weather.begin(weather_snow);
  player.game().create<o_gui_pause_button>(spot, MenuRole::home);
  // Both waits are equally long. The snow has to last through the first and be gone after the
  // second, which shows that the button was holding it.
  player.wait(1000);
  EXPECT_EQ(weather.kind(), weather_snow);
  player.game().destroy_all<o_gui_pause_button>();
  player.wait(1000);
  EXPECT_EQ(weather.kind(), weather_none);
}

TEST(OlderPauseMenu, ActsWhenSlidOffWithinTheWidthItLost) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "on a touch laptop nothing is pressed before the release";
  Player player(Room::living);
  const int coins = player.record()._stars;
  const auto& button = player.game().create<o_gui_pause_button>(spot, MenuRole::coins);
  const double rest = button.scale.x;
  for (const double past : {0.5, 1.5}) {
    player.press(button.pos);
    // A pressed button is drawn at 0.95 of its size. If it is 95 wide while pressed, it was 100 at
    // rest and has lost 5; the two moves then go 2.5 and 7.5 beyond the edge and its margin. The
    // first is within reach and pays 1000 coins, the second pays nothing, so both passes expect
    // the same total.
    const double lost = button.width() / 0.95 - button.width();
    player.move({button.box().right + 2 * factor + past * lost, button.pos.y});
    EXPECT_EQ(button.scale.x, rest) << "let go of at " << past;
    EXPECT_EQ(player.record()._stars, coins + 1000) << "only what is still within reach acts, at once";
    player.release();
  }
}

TEST(OlderPauseMenu, GoesWithThePause) {
  Player player(Room::living);
  Game& game = player.game();
  sc_pause_game(game);
  game.create<o_gui_pause_button>(spot, MenuRole::home);
  sc_unpause_game(game);
  EXPECT_FALSE(game.exists<o_gui_pause_button>()) << "the older resume";

  // The other way of resuming has to clear the same button, and the trophies with it.
  sc_pause_game(game);
  game.create<o_gui_pause_button>(spot, MenuRole::home);
  game.create<o_gui_pause_trophy>(spot, trophy_cards);
  sc_unpause(game);
  EXPECT_FALSE(game.exists<o_gui_pause_button>() || game.exists<o_gui_pause_trophy>());
}

TEST(OlderPauseMenu, HoldsTheClockTheWishAndTheBackKey) {
  Player player(Room::worldmap);
  Game& game = player.game();
  // The minute is kept to compare twice: it must not change during 600 steps with a pause button
  // present, and must have changed after the same wait without one.
  const int minute = player.record().time_minute;
  game.create<o_gui_pause_button>(spot, MenuRole::home);
  player.wait(600);
  player.key(&Input::back_key);
  player.run("wait 2\nexpect no o_gui_panel_external\nexpect no o_pemma_worldmap_request");
  EXPECT_EQ(player.record().time_minute, minute);

  game.destroy_all<o_gui_pause_button>();
  // A room button on its own has to keep the back key from opening a panel too, though no pause
  // button is left.
  game.create<o_gui_room_button>(spot, MenuRole::kitchen);
  player.key(&Input::back_key);
  player.run("wait 2\nexpect no o_gui_panel_external");
  game.destroy_all<o_gui_room_button>();
  player.run("wait 600\nexpect o_pemma_worldmap_request");
  EXPECT_NE(player.record().time_minute, minute);
}

TEST(OlderPauseMenu, KeepsTheChildFromWalkingIn) {
  Player player(Room::living);
  Game& game = player.game();
  o_pemma& her = *game.first<o_pemma>();
  // She is made invisible and recorded as being in the kitchen, so she is due to walk in. The
  // alpha stays 0 as long as the button exists and rises within the same 400 steps once it is
  // gone.
  her.alpha = 0;
  player.record()._pemma_room = game.number_of(Room::kitchen);
  game.create<o_gui_pause_button>(spot, MenuRole::home);
  player.wait(400);
  EXPECT_EQ(her.alpha, 0);
  game.destroy_all<o_gui_pause_button>();
  player.wait(400);
  EXPECT_GT(her.alpha, 0);
}

TEST(OlderPauseMenu, ItsResumeClearsTheInventoryAwayButKeepsThePause) {
  Player player(Room::living);
  open_inventory(player.game());
  player.wait(60);
  // Without a sc_pause_game before it, this call leaves the inventory open. After the pair of
  // calls below, the inventory no longer blocks taps, yet the record still says paused.
  sc_unpause_game(player.game());
  EXPECT_TRUE(blocked(player.game(), TapGate::inventory));
  sc_pause_game(player.game());
  sc_unpause_game(player.game());
  EXPECT_FALSE(blocked(player.game(), TapGate::inventory));
  EXPECT_TRUE(player.record().paused);
}

TEST(OlderRoomMenu, DropsSixRoomsThatShieldThePropsAndFlyBack) {
  Player player(Room::kitchen);
  player.game().create<o_gui_room_menu>(Point{50, 31});
  // The second tap comes while the rooms are still dropping, and must neither send them back nor
  // add another six.
  player.run("tap o_gui_room_menu\nwait 5\ntap o_gui_room_menu\nwait 70");
  EXPECT_EQ(player.game().count<o_gui_room_button>(), 6);
  EXPECT_NEAR(player.record().inventory_alpha_value, 0.6, 1e-9);
  // The sink lies behind the open menu, so the tap must not reach it and the room stays 12. The
  // sixth button stands for the room the player is already in and answers with a note instead of a
  // move.
  player.run("tap o_kitchen_sink\nwait 200\nexpect room 12\ntap o_gui_room_button 6");
  EXPECT_TRUE(reads(player, "You are already at the Kitchen, try a different room!"));
  tap_label(player, "OK");
  player.run("tap o_gui_room_menu\nuntil no o_gui_room_button\nwait 20");
  EXPECT_EQ(player.record().inventory_alpha_value, 0);

  player.run("tap o_gui_room_menu\nwait 70\ntap o_gui_room_button 3\nuntil room 17\nexpect no o_gui_room_button");
  EXPECT_EQ(player.record().inventory_alpha_value, 0);
}

TEST(OlderRoomMenu, SellsThePoolOnceAtItsOwnPrice) {
  Player player(Room::kitchen, "set currency stars 2500");
  player.record().stock(Item::swimming_pool) = {};  // as a new player's, also on a touch laptop
  player.game().create<o_gui_room_menu>(Point{50, 31});
  // The first tap on the pool opens the offer, and paying 2000 of 2500 leaves 500. The second tap
  // goes straight to room 21; the 500 could not have paid a second time.
  player.run("tap o_gui_room_menu\nwait 70\ntap o_gui_room_button 2\nwait 45");
  tap_label(player, "Unlock  2000");
  player.run("until no o_gui_panel_external\nexpect currency stars 500\ntap o_gui_room_button 2\nuntil room 21");
}

TEST(OlderList, ScrollsByItsHandleOrAgainstTheFinger) {
  Player player(Room::juice);
  Game& game = player.game();
  const Point top{420, 120};
  const auto& list = game.create<o_gui_list>(top, s_hud_button_filled);
  auto& row = game.create<ListButton>(Point{200, 300}, s_gui_toys_button);
  const double tile = tile_size(game).y;
  const double travel = 15 * tile - list.height();

  // The finger goes far down and sideways, but the handle stops at the end of its travel. The row
  // was created at y 300 and rests at 320 when the list is at its top, hence the 320 in the
  // expected position.
  player.press(top);
  player.move({900, 647}, 5);
  player.release();
  EXPECT_EQ(list.pos.y, top.y + travel);
  EXPECT_NEAR(row.pos.y, 320 - (30 * 17 + 176 * factor) * travel / (17 * tile), 1e-6);

  // Dragging the panel 50 down moves the handle 50 up. The next two moves change nothing, one
  // being outside the panel and the other made while a row is held. The last move, 330 further
  // down, brings the list back to its top.
  player.press({200, 100});
  player.move({200, 150});
  player.move({600, 200});
  row.pressed = true;
  player.move({200, 250});
  EXPECT_EQ(list.pos.y, top.y + travel - 50) << "it stands still outside the panel, and while a row is held";
  row.pressed = false;
  player.move({200, 580});
  EXPECT_EQ(row.pos.y, 320);
}

TEST(OlderOddments, FollowTheFingerAndOutliveTheRoomAsEachShould) {
  Player player(Room::worldmap);
  Game& game = player.game();
  const auto& handle = game.create<o_gui_scroll_handle>(spot);
  const auto& sheet = game.create<o_olydraw_pa>();
  game.create<o_gui_pause>();
  game.create<o_gui_button_teleport>();
  player.press(spot);
  player.move(spot + Point{5, 200}, 20);
  // The finger moved by 5 across and 200 down, and the handle takes over the vertical part alone.
  EXPECT_EQ(handle.pos, (spot + Point{0, 200}));
  EXPECT_EQ(sheet.screen_surface.size(), game.room_size);
  player.go_to(Room::park);
  EXPECT_EQ(game.count<o_gui_pause>(), 1);
}

}  // namespace
}  // namespace pemma
