/*
 * Opens the game's dialogs one after another, answers them with taps, drags and the back key, and
 * checks the pause, the save and the rewards that follow. The fixture starts a Player in the
 * living room. Its tests mostly go through open(), which creates a dialog and waits until it has
 * settled, and answer(), which runs a script and then waits for the closing to end. That order
 * matters, because a panel ignores input until it has settled and remains for some frames after it
 * has been answered.
 */
#include "ui/dialogs/dialogs.h"

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/screen.h"
#include "economy/stock.h"
#include "support/player.h"
#include "ui/dialogs/hooks.h"
#include "ui/dialogs/panel.h"

namespace pemma {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Notes the toys that are tapped and played, and answers a tap as the bedroom's box does.
struct NotingToyBox : Object, ToyBox {
  using Object::Object;

  // An unowned toy turns the list into that toy's offer and returns, so the list never gets a toy
  // to play. An owned one is left in set_toy before the list closes, and shows up in played once
  // sc_set_toy() is called with it.
  void toy_tapped(o_gui_panel_external& list, Item toy) override {
    tapped.push_back(toy);
    if (!owns(game, toy)) return sc_set_panel_transition(list, list_offer_for(game, toy), {.item = toy});
    list.set_toy = toy;
    list.close();
  }
  void sc_set_toy(Item toy) override { played.push_back(toy); }

  std::vector<Item> tapped, played;
};

class Dialogs : public testing::Test {
 protected:
  // Has to cover the closing of a panel. With fewer frames, showing() would still report the
  // dialog that was just answered.
  static constexpr int frames_to_close = 11;

  Game& game() { return driver.game(); }
  Record& record() { return game().record; }
  o_gui_panel_external* panel() { return game().first<o_gui_panel_external>(); }
  DialogType showing() { return panel() != nullptr ? panel()->dialog_type : dlg_none; }
  bool reads(std::string_view text) { return drive::find_text(game(), text).has_value(); }

  // Needs an open dialog, since panel() is null when there is none and is not checked here.
  void settle() {
    driver.until([&] { return panel()->settled(); });
  }
  void open(DialogType type, const DialogContent& content = {}) {
    sc_create_gui_dialog_external(game(), type, content);
    settle();
  }
  /// Runs a script that closes the dialog, and waits until it has gone.
  void answer(const std::string& script) {
    driver.run(script);
    driver.wait(frames_to_close);
  }

  Player driver{Room::living};
};

// The same text and item are given to all the types, whichever of them a type uses.
TEST_F(Dialogs, EveryOneWithAnXClosesByItAndByTheBackKeyAndThenSavesAndResumes) {
  for (
      const DialogType type :
      {dlg_buy_item,   dlg_locked_item,  dlg_how_to_make, dlg_offline,       dlg_all_unlocked,       dlg_unlock_early,
       dlg_must_rest,  dlg_rate_us,      dlg_plain_text,  dlg_parents_info,  dlg_out_of_energy,      dlg_place_preview,
       dlg_buy_energy, dlg_credits,      dlg_toys,        dlg_challenges,    dlg_trophies,           dlg_daily_gift,
       dlg_attention,  dlg_exit_confirm, dlg_share_image, dlg_trophy_earned, dlg_insufficient_coins, dlg_bonus_offer}) {
    for (const char* closer : {"tap o_gui_button_exit", "key backspace"}) {
      SCOPED_TRACE(std::to_string(type) + ", " + closer);
      open(type, {"Home", Item::pizza});
      EXPECT_TRUE(record().paused);
      // Changed after the dialog opened, so the saved number can match only if the closing itself
      // saves.
      ++record()._stars;
      answer(closer);
      ASSERT_EQ(showing(), dlg_none);
      EXPECT_FALSE(game().exists<DialogControl>());
      EXPECT_FALSE(record().paused);
      EXPECT_EQ(driver.saved("currency", "stars"), record()._stars);
    }
  }
}

TEST_F(Dialogs, ATitleStandsOnTheAwning) {
  // Y grows downwards, so a title on the awning has a smaller y than this edge above the centre.
  constexpr double awning_edge = -220 * sf;  // from the panel's centre
  for (const auto& [type, title] : std::initializer_list<std::pair<DialogType, std::string_view>>{
           {dlg_offline, "PLEASE CHECK YOUR INTERNET CONNECTION!"},
           {dlg_unlock_early, "THIS ITEM IS LOCKED UNTIL LEVEL"},
           {dlg_must_rest, "PEMMA NEED TO GET SOME REST!"},
           {dlg_insufficient_coins, "Insufficient Coins!"},
           {dlg_all_unlocked, "CONGRATULATIONS, YOU HAVE UNLOCKED EVERYTHING!"}}) {
    open(type, {.item = Item::pizza});
    const auto at = drive::find_text(game(), title);
    ASSERT_TRUE(at.has_value()) << title;
    EXPECT_LT(at->y, panel()->pos.y + awning_edge) << title;
    answer("key backspace");
  }
}

TEST_F(Dialogs, NothingAnswersUntilThePanelHasSettled) {
  tell_player(game(), "Hello");
  // At this frame the panel is drawn larger than its final size, so its buttons can be found and
  // tapped although it has not settled.
  driver.wait(27);
  EXPECT_DOUBLE_EQ(panel()->scale.x, 1.15);
  driver.run("tap \"BACK\"\ntap o_gui_button_exit\nkey backspace");
  EXPECT_FALSE(panel()->settled());
  settle();
  // The early taps and key must have been dropped, not held back until the panel was ready for
  // them.
  EXPECT_FALSE(panel()->closing());
}

TEST_F(Dialogs, AButtonLetGoBesideItDoesNothing) {
  open(dlg_attention);
  const Box button = drive::instances_named(game(), "o_gui_button_external").front()->box();
  driver.press(button.centre());
  // The right edge itself already counts as outside the button, so this is the nearest miss on
  // that side.
  driver.move({button.right, button.centre().y});
  driver.release();
  EXPECT_FALSE(panel()->closing());
}

// The second dialog is not given time to settle, so the back key can close just the first. Closing
// that one must not resume the game while the other is still showing.
TEST_F(Dialogs, TheGameStaysPausedUntilTheLastOfTwoHasClosed) {
  open(dlg_must_rest);
  sc_create_gui_dialog_external(game(), dlg_offline);
  answer("key backspace");
  EXPECT_EQ(showing(), dlg_offline);
  EXPECT_TRUE(record().paused);
  settle();
  answer("tap o_gui_button_exit");
  EXPECT_FALSE(record().paused);
}

TEST_F(Dialogs, TheVideoRewardIsPaidOnceHoweverItsDialogIsClosed) {
  // Several of these answer twice before the dialog has gone, one by holding ACCEPT while the back
  // key closes it and then letting go. A reward paid for both answers would leave 60 coins, not
  // 30.
  for (const char* closer : {"tap \"ACCEPT\"", "tap o_gui_button_exit", "key backspace\nkey backspace",
                             "press \"ACCEPT\"\nkey backspace\nrelease", "key backspace\ntap o_gui_button_exit"}) {
    record()._stars = 0;
    open(dlg_bonus_earned);
    answer(closer);
    EXPECT_EQ(driver.saved("currency", "stars"), 30) << closer;
  }
}

TEST_F(Dialogs, ABuyThatTheBackKeyHasCancelledDoesNotBuy) {
  const int before = owned(game(), Item::pizza);
  // Exactly the price of one pizza, so a lack of coins can't be the reason that the first attempt
  // buys nothing.
  record()._stars = info(Item::pizza).price;
  open(dlg_buy_item, {.item = Item::pizza});
  answer("press o_gui_button_external 1\nkey backspace\nrelease");
  EXPECT_EQ(owned(game(), Item::pizza), before);

  open(dlg_buy_item, {.item = Item::pizza});
  // The same button, now pressed and released normally, does buy, which shows that the cancelled
  // attempt was aimed at the right one.
  answer("tap o_gui_button_external 1");
  EXPECT_EQ(owned(game(), Item::pizza), before + 1);
}

TEST_F(Dialogs, AnOfferAsksThePriceThatFitsTheItemsState) {
  const ItemInfo& pool = info(Item::swimming_pool);
  // An owned item gets no offer at all, so the count has to be 0 for both rounds.
  record().stock(Item::swimming_pool).owned = 0;  // as a new player's, also on a touch laptop
  for (const bool unlocked : {false, true}) {
    record().stock(Item::swimming_pool).unlocked = unlocked;
    ASSERT_TRUE(offer_unless_owned(game(), Item::swimming_pool));
    settle();
    EXPECT_TRUE(
        reads(unlocked ? "Buy  " + std::to_string(pool.price) : "Unlock  " + std::to_string(pool.unlock_price)));
    answer("key backspace");
  }
  give_item(game(), Item::swimming_pool);
  EXPECT_FALSE(offer_unless_owned(game(), Item::swimming_pool));
}

TEST_F(Dialogs, FreeCoinsWithoutAVideoSaysWhyAndKeepsTheGamePaused) {
  for (const bool online : {false, true}) {
    driver.services().ads_ready = false;
    driver.services().network_on = online;
    // The buy dialog hands over to another one, depending on the network: online, a notice with a
    // text that gives the reason, and offline, the connection dialog, which needs no text. The
    // game must not resume in between.
    open(dlg_buy_item, {.item = Item::pizza});
    answer("tap \"FREE Coins\"");
    ASSERT_EQ(showing(), online ? dlg_attention : dlg_offline);
    EXPECT_EQ(panel()->content.text.empty(), !online);
    EXPECT_TRUE(record().paused);
    // Removes the panel directly, so that the next round's open() starts without one.
    panel()->destroy();
  }
}

TEST_F(Dialogs, ThePausePanelChangesTheSettingsAndTheBackKeyResumes) {
  driver.run("key backspace");
  settle();
  // Button 1 switches the sound off. The music is on button 2, which is first tapped further down,
  // so it must still be on here.
  driver.run("tap o_gui_button_small 1\ntap o_gui_button_small 3\ntap o_gui_button_small 5");
  EXPECT_FALSE(record()._sound);
  EXPECT_TRUE(record()._music);
  EXPECT_EQ(record()._quality, quality_low);
  EXPECT_THAT(driver.take_output(), Not(HasSubstr("quality to High")));

  // The second tap on button 1 brings the sound back, and the click must then appear in the
  // output.
  driver.run("tap o_gui_button_small 2\ntap o_gui_button_small 1");
  EXPECT_FALSE(record()._music);
  EXPECT_THAT(driver.output(), HasSubstr("sound sd_click"));
  answer("key backspace");
  EXPECT_FALSE(record().paused);
}

TEST_F(Dialogs, OnlyAnAnswerEndsTheAskingForARating) {
  open(dlg_rate_us);
  // Closing by the X leaves the flag unset, so the question can come again. Sending feedback
  // counts as an answer and must be in the save right after the tap.
  answer("tap o_gui_button_exit");
  EXPECT_FALSE(record()._rated);
  open(dlg_rate_us);
  driver.run("tap \"SEND FEEDBACK\"\nexpect stats rated 1");
}

// The farm's preview offers no GO! button, while the park's does. Its tap stores the visit at
// once, before the journey ends, and from then on BACK no longer closes the panel: it stays until
// the park is reached.
TEST_F(Dialogs, GoTravelsAndMarksThePlaceAsVisited) {
  open(dlg_place_preview, {"Farm"});
  EXPECT_FALSE(reads("GO!"));
  answer("tap \"BACK\"");

  open(dlg_place_preview, {"Park"});
  driver.run("tap \"GO!\"\nexpect tutorial worldmap_park 1\ntap \"BACK\"");
  EXPECT_FALSE(panel()->closing());
  driver.run("until room 8");
  EXPECT_EQ(showing(), dlg_none);
}

TEST_F(Dialogs, TheDailyGiftIsAnnouncedAndPaidAtTheClose) {
  record()._stars = 0;
  record()._consecutive_days = 3;
  record()._daily_gift_owed = true;
  open(dlg_daily_gift);
  EXPECT_TRUE(reads("You have earned +300 Coins!"));
  // The gift has been announced but not paid yet. The 300 coins arrive, and are saved, when the
  // dialog closes.
  EXPECT_EQ(record()._stars, 0);
  answer("key backspace");
  EXPECT_EQ(driver.saved("currency", "stars"), 300);
}

TEST_F(Dialogs, TheTermsCanOnlyBeAccepted) {
  open(dlg_terms_of_use);
  // Neither the back key nor a look at the privacy policy may count as consent.
  driver.run("key backspace\ntap \"Privacy Policy\"");
  EXPECT_FALSE(panel()->closing());
  answer("tap \"Accept\"");
  EXPECT_EQ(driver.saved("tos", "status"), 1);
}

TEST_F(Dialogs, TheLastChallengeCanBeScrolledIntoViewAndTheListStaysThere) {
  // With all the challenges active the list is longer than the panel, so its last row isn't found
  // until the handle has been dragged down.
  for (auto& challenge : record()._challenge) challenge.active = true;
  open(dlg_challenges);
  EXPECT_FALSE(reads("Play a Book game"));
  // The pointer moves to the top after the drag, and the list must not follow it back.
  driver.run("drag o_gui_challenges_handle to 0 1079\nmove 0 0 5");
  const auto last_row = drive::find_text(game(), "Play a Book game");
  ASSERT_TRUE(last_row);
  EXPECT_LT(last_row->y, panel()->at({0, 250}).y);
}

TEST_F(Dialogs, OnlyToysInViewTakeTapsAndAnUnownedOneHandsOverToItsOffer) {
  const auto& box = game().create<NotingToyBox>();
  record().stock(Item::spider).unlocked = false;  // as a new player's, also on a touch laptop
  open(dlg_toys);
  // Toy 5 is out of view until the handle is dragged, so this first tap must reach nothing. The
  // spider is then the only toy noted.
  driver.run("tap o_gui_toys_button 5\ndrag o_gui_toys_handle to 0 1079");
  answer("tap o_gui_toys_button 15");
  EXPECT_THAT(box.tapped, ElementsAre(Item::spider));
  ASSERT_EQ(showing(), dlg_locked_item);
  EXPECT_EQ(panel()->content.item, Item::spider);
  EXPECT_TRUE(record().paused);
  // The list's buttons must go when the offer takes over its panel, or they could still be tapped
  // behind it.
  driver.run("expect no o_gui_toys_button");
}

TEST_F(Dialogs, EveryToyButTheTutorialsFirstIsPlayed) {
  const auto& box = game().create<NotingToyBox>();
  open(dlg_toys);
  answer("tap \"Use\"");
  EXPECT_THAT(box.played, ElementsAre(Item::talking_doll));

  // Once this is unset, the next toy used counts as the tutorial's: it isn't played, so the size
  // stays at 1, and the flag is set again.
  record()._tutorial_toy = false;
  open(dlg_toys);
  answer("tap \"Use\"");
  EXPECT_EQ(box.played.size(), 1U);
  EXPECT_TRUE(record()._tutorial_toy);
}

TEST(DialogOverARoom, LeavesThePicturesOfTheRoomReadyForWhenItCloses) {
  Driver driver;
  driver.run("include start.inc\ngoto 10\nkey backspace\nwait 45");
  // Draws thirty frames with the pause panel over the room, while the room is shown from a copy.
  // Its own pictures must stay ready all that time.
  for (int frame = 0; frame < 30; ++frame) {
    driver.wait(1);
    driver.game().render();
  }
  driver.run("tap \"RESUME\"\nuntil no o_gui_panel_external");
  // Taken just before the first drawing without a panel, so the difference counts the textures
  // made for that single frame.
  const int made = driver.renderer().textures;
  driver.game().render();
  EXPECT_LT(driver.renderer().textures - made, 5) << "the room was drawn from the copy all the while";
}

}  // namespace
}  // namespace pemma
