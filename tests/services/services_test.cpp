/*
 * Plays the game against scripted outside services and checks what it asks of them and what it
 * saves: ads, rewarded videos, analytics, reminders, the daily gift, sharing, and lists of scores
 * and trophies. A test sets the services' switches, such as the network or the stock of ads, then
 * drives the game with short scripts or direct calls. It reads the outcome from the services' own
 * lists, the game's record or the stored save. Where the calendar or a restart matters, a driver
 * gets a fixed date, or is started from the save that another one left.
 */
#include <memory>
#include <vector>

#include "flow/transition.h"
#include "minigames/frame/gameover.h"
#include "minigames/frame/games_init.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/leaderboards.h"
#include "services/notifications.h"
#include "support/player.h"
#include "ui/dialogs/panel.h"

namespace pemma {
namespace {

using namespace testing;

/// Asks for the living room, and counts the frames that the closed curtain waits.
int curtain_wait(Player& player) {
  Game& game = player.game();
  sc_goto_room(game, Room::living);
  player.until([&] { return game.curtain.cover == 1; });
  // Counting starts at -1 so that the first frame waited is left out: 61 frames until load_next
  // make a wait of 60. If load_next is set already, the result is -1.
  int frames = -1;
  for (; !game.curtain.load_next; ++frames) player.wait(1);
  return frames;
}

/// A mini game that is over as soon as it begins.
class ShortGame : public o_games_init {
 public:
  explicit ShortGame(Game& owner)
      : o_games_init(owner, {.id = game_cards, .request = {}, .full_time = 60, .experience = 1}) {}

 private:
  void set_up() override {}
  // Ends the game on the first run of its rules, which brings up the result panel without any
  // play.
  void run_rules() override { sc_gameover(); }
};

void open_dialog(Player& player, DialogType type, const DialogContent& content = {}) {
  sc_create_gui_dialog_external(player.game(), type, content);
  // Gives the dialog time to come in, so that a script can tap its buttons straight after this
  // call.
  player.wait(60);
}

TEST(Ads, TheFirstServiceThatHasAnAdShowsItAndSetsTheWait) {
  Player player;
  ScriptedServices& outside = player.services();
  outside.network_on = true;
  // Listed in the order in which the game must ask them. Each pointer is the switch for that
  // service's stock, so a round can empty the service it has just seen and leave the next one in
  // the lead.
  const std::vector<std::pair<std::string, bool*>> order{{"video", &outside.ads_ready},
                                                         {"zone video", &outside.rewarded_network.stocked},
                                                         {"cached interstitial", &outside.interstitial_network.stocked},
                                                         {"interstitial", &outside.banner_service.stocked}};
  for (const auto& [name, stocked] : order) *stocked = true;
  for (const auto& [name, stocked] : order) {
    player.go_to(Room::cards);
    EXPECT_EQ(curtain_wait(player), 60) << name;
    // The exchange empties the list as it reads it, so each round sees its own ad only.
    EXPECT_THAT(std::exchange(outside.shown, {}), ElementsAre(name));
    player.run("until room 10");
    *stocked = false;
  }

  player.go_to(Room::cards);
  // With all four services empty the curtain waits 322 frames instead of 60, and a banner stands
  // at its foot until the next room has opened.
  EXPECT_EQ(curtain_wait(player), 322);
  EXPECT_EQ(outside.banner_service.banner_at, (Point{800, 1030}));
  player.run("until room 10");
  EXPECT_FALSE(outside.banner_service.banner_at);
}

TEST(Ads, NoneOfflineInTheTutorialOrOutsideGamesAndAnActivityWaitsForTheCooldown) {
  Player player(Room::cards, "ads ready");
  EXPECT_EQ(sc_check_show_ads(player.game()), 0) << "offline";
  // Each refusal is tested with the other conditions met. The network comes on before the tutorial
  // is checked, or being offline would explain the 0 by itself.
  player.run("network on");
  player.record()._tutorial_gave_energy = false;
  EXPECT_EQ(sc_check_show_ads(player.game()), 0) << "in the tutorial";
  player.record()._tutorial_gave_energy = true;
  // An offline check answers 0, as seen above, so the move to the fridge shows no ad of its own.
  player.run("network off");

  player.go_to(Room::fridge);
  player.run("network on\nkey backspace");
  // After 6000 frames of pause an ad is still refused; 1200 more, 7200 in all, are enough for one.
  player.wait(6000);
  EXPECT_EQ(sc_check_show_ads(player.game()), 0) << "too soon";
  player.wait(1200);
  EXPECT_EQ(sc_check_show_ads(player.game()), 60) << "the cooldown runs on under a pause";
  EXPECT_EQ(sc_check_show_ads(player.game()), 0) << "and starts again";
  // The next banner is loaded exactly 360 frames after the ad was granted: after 359 the count
  // must still be 1.
  player.wait(359);
  EXPECT_EQ(player.services().banner_service.loads, 1);
  player.wait(1);
  EXPECT_EQ(player.services().banner_service.loads, 2);

  Player at_home(Room::worldmap, "ads ready\nnetwork on");
  // 7300 frames are more than the cooldown needed above, so the refusal can only come from
  // standing on the map, outside a game.
  at_home.run("key backspace\nwait 7300");
  EXPECT_EQ(sc_check_show_ads(at_home.game()), 0);
}

TEST(Ads, ThePostcardStandsOnTheCurtainForItsWait) {
  Player player(Room::cards, "ads ready\nnetwork on\nscreens on");
  sc_goto_room(player.game(), Room::living);
  // The card must still stand after 58 frames and be gone after 62, which brackets the wait of 60.
  player.run("until o_ad_card\nwait 58\nexpect o_ad_card\nwait 4\nexpect no o_ad_card\nuntil room 10");
}

TEST(RewardedVideo, PaysOnceHoweverItsDialogIsClosed) {
  Player player(Room::living);
  player.services().rewarded_network.stocked = true;
  for (const char* closing : {"tap \"ACCEPT\"", "tap o_gui_button_exit", "key backspace"}) {
    // Read afresh in each round, because the rounds share one player and the coins add up.
    const int coins = player.record()._stars;
    open_dialog(player, dlg_bonus_offer);
    player.run("tap \"YES!\"\nuntil \"ACCEPT\"\nwait 60");
    player.run(closing);
    player.run("until no o_gui_panel_external");
    // Reads the stored save and not the record, so the payment must have reached the file by the
    // time the dialog is gone.
    EXPECT_EQ(player.saved("currency", "stars"), coins + 30) << closing;
  }
  // Three rounds and three videos: no way of closing the dialog starts another one.
  EXPECT_THAT(player.services().shown, AllOf(SizeIs(3), Each("rewarded zone video")));
}

TEST(RewardedVideo, TheShopsFreeCoinsAreKeptAsSoonAsTheyShow) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "a touch laptop's shop has no coins tab";
  Player player(Room::shop, "ads ready");
  const int coins = player.record()._stars;
  player.run("wait 45\ntap \"FREE!\"");
  // Nothing has closed the dialog yet, so the coins may not depend on how, or whether, the player
  // leaves it.
  EXPECT_EQ(player.record()._stars, coins + 30);
  EXPECT_EQ(player.saved("currency", "stars"), coins + 30);
  EXPECT_THAT(player.services().shown, SizeIs(1));
}

TEST(RewardedVideo, AVideoThatComesInWhileTheOfferIsOpenIsShown) {
  Player player(Room::living, "network on");
  open_dialog(player, dlg_buy_item, {.item = Item::toaster});
  // The offer was opened while no ad was ready. One frame must be enough for the open dialog to
  // take notice and let its button work.
  player.run("ads ready\nwait 1\ntap \"FREE Coins\"\nwait 60\nexpect \"ACCEPT\"");
  EXPECT_THAT(player.services().shown, SizeIs(1));
}

TEST(RewardedVideo, TheClipKeepsTapsAndTheBackKeyFromTheGameForFiveSeconds) {
  Player player(Room::living, "ads ready\nscreens on");
  open_dialog(player, dlg_buy_item, {.item = Item::toaster});
  // The waits come to 290 frames, with those of the tap and the key on top. The clip must outlast
  // them and be gone 5 frames later, which pins its length closely.
  player.run("tap \"FREE Coins\"\nuntil o_reward_clip\nwait 100\ntap \"ACCEPT\"\nkey backspace\nwait 190");
  player.run("expect o_reward_clip\nwait 5\nexpect no o_reward_clip");
  // The tap and the back key fell within the clip and must have had no effect. The same tap pays
  // its 30 coins once the clip is gone.
  EXPECT_EQ(player.record()._stars, 0);
  player.run("tap \"ACCEPT\"\nuntil no o_gui_panel_external\nexpect currency stars 30");
}

TEST(Analytics, EarlyEventsAreHeldAndTheStartUpReportGoesToOneServiceOnly) {
  // The times cover the turns of the twelve-hour clock: hour 0 reads as 12 am, 12 as 12 pm and 13
  // as 1 pm.
  for (const auto& [time, started] : {std::pair{"00:30:00", "Started at 12 am"},
                                      {"11:30:00", "Started at 11 am"},
                                      {"12:30:00", "Started at 12 pm"},
                                      {"13:30:00", "Started at 1 pm"}}) {
    // In UTC, which the report speaks of, on a machine in any time zone.
    Driver driver({.date = std::string("2026-03-04 ") + time + " +0000"});
    driver.services().device_kind = Device::ipad_retina;
    // Sent before the services have started. The events must be kept, not lost, and later come out
    // first and in this order.
    sc_flurry(driver.game(), "First");
    sc_flurry(driver.game(), "Second");
    EXPECT_THAT(driver.services().events, IsEmpty());
    driver.wait(340);
    const auto& events = driver.services().events;
    EXPECT_THAT(events, IsSupersetOf({"Device: iPad Retina", "Played on Wednesday", started}));
    EXPECT_THAT(std::vector(events.begin(), events.begin() + 2), ElementsAre("First", "Second"));
    // The web service gets three events fewer than the other: the device, the weekday and the hour
    // of the start-up report. The game's own events go to both.
    EXPECT_THAT(driver.services().web_events, AllOf(Contains("Game Event: First"), SizeIs(events.size() - 3)));
  }
}

TEST(Reminders, ReplaceTheLastLaunchsAndComeTomorrowWithDifferentTexts) {
  struct Case {
    std::string launch;
    int first_hour, second_hour;
  };
  std::uint64_t seed = 0;
  // The usual hours are 15 and 21, and a launch can move one of them to its own hour. Launched at
  // 13:20, the first comes at 13:20; launched at 19:20, the second comes at 19:20. Launches at 0,
  // 12, 16, 18 and 23 move neither.
  for (const auto& [launch, first_hour, second_hour] : {Case{"00", 15, 21},
                                                        {"12", 15, 21},
                                                        {"13", 13, 21},
                                                        {"16", 15, 21},
                                                        {"18", 15, 21},
                                                        {"19", 15, 19},
                                                        {"23", 15, 21}}) {
    SCOPED_TRACE(launch);
    // Local time is UTC here, whatever the machine's time zone, so that the reminders' hours read as the local ones.
    Driver driver({.seed = ++seed, .date = "2026-03-04 " + launch + ":20:00 +0000"});
    auto& pending = driver.services().pending;
    // Stands for a reminder left by an earlier launch. It is not due within the 40 frames, so
    // finding just two afterwards means that it was replaced.
    pending.push_back({driver.clock().now() + 99, "", "", "daily_reminder2"});
    driver.wait(40);
    ASSERT_THAT(pending, SizeIs(2));
    EXPECT_THAT(utc_date(pending[0].time), FieldsAre(2026, 3, 5, first_hour, 20, _, _));
    EXPECT_THAT(utc_date(pending[1].time), FieldsAre(2026, 3, 5, second_hour, 20, _, _));
    EXPECT_NE(pending[0].message, pending[1].message);
  }
}

/// A zone whose offset from UTC, in hours, changes at the instants given.
platform::SimulatedClock::Zone zone_of(double hours, std::vector<std::pair<Date, double>> changes) {
  // The changes must be given in order of time, because the last one that has passed wins. They
  // are captured by value, since the returned function outlives the call. The answer is in
  // seconds.
  return [=](Instant instant) {
    double offset = hours;
    for (const auto& [from, hours_after] : changes)
      if (instant >= utc_instant(from)) offset = hours_after;
    return offset * seconds_per_hour;
  };
}

TEST(Reminders, ComeAtTheirLocalTimesOnTheNightTheClocksChange) {
  // The changes are given in UTC. In Los Angeles 10:00 on March 8 is 2 am at -8, and 9:00 on
  // November 1 is 2 am at -7.
  const auto los_angeles = zone_of(-8, {{{2026, 3, 8, 10}, -7}, {{2026, 11, 1, 9}, -8}});
  const auto berlin = zone_of(1, {{{2026, 3, 29, 1}, 2}, {{2026, 10, 25, 1}, 1}});
  struct Case {
    const platform::SimulatedClock::Zone& zone;
    Date launch;
    int first_hour, second_hour;
  };
  // Each launch is on the eve of a change, so the offset at the launch is not the one that holds
  // when the reminders come. A reminder set a fixed number of seconds ahead would be an hour out.
  for (const auto& [zone, launch, first_hour, second_hour] : {Case{los_angeles, {2026, 3, 7, 20, 5}, 15, 20},
                                                              {los_angeles, {2026, 3, 7, 14, 20}, 14, 21},
                                                              {berlin, {2026, 3, 28, 9, 30}, 15, 21},
                                                              {berlin, {2026, 10, 24, 23, 10}, 15, 21},
                                                              {berlin, {2026, 10, 24, 19, 40}, 15, 19}}) {
    SCOPED_TRACE(testing::Message() << launch.month << "-" << launch.day << " " << launch.hour);
    Driver driver;
    // The launch is written in local time, so its offset is taken off to get the instant. Looking
    // the offset up with the local time read as UTC works because no change lies between the two:
    // 20:05 on March 7 at -8 is 04:05 UTC on March 8, still before the change at 10:00.
    driver.clock() = platform::SimulatedClock(utc_instant(launch) - zone(utc_instant(launch)), zone);
    driver.wait(40);
    const auto& pending = driver.services().pending;
    ASSERT_THAT(pending, SizeIs(2));
    // Uses the offset at the reminder's own instant, so the hour is the one a local clock shows
    // after the change.
    const auto local = [&in = zone](Instant instant) { return utc_date(instant + in(instant)); };
    EXPECT_THAT(local(pending[0].time), FieldsAre(2026, launch.month, launch.day + 1, first_hour, launch.minute, 0, _));
    EXPECT_THAT(local(pending[1].time),
                FieldsAre(2026, launch.month, launch.day + 1, second_hour, launch.minute, 0, _));
  }
}

TEST(WakeUp, RefillsHerEnergyButNotDuringTheTutorial) {
  for (const bool tutorial_finished : {true, false}) {
    Player player("set stats game_energy 0\nset stats_pemma energy 0");
    player.wait(40);
    player.record()._tutorial_gave_energy = tutorial_finished;
    // Due at once, so the next frame must already deal with it. The energy then goes from 0 to 30,
    // or stays at 0 in the tutorial.
    sc_create_notification(player.game(), {player.clock().now(), "", "", "woke_up"});
    player.wait(1);
    EXPECT_EQ(player.record()._can_play, tutorial_finished);
    EXPECT_EQ(player.record()._energy_amount, tutorial_finished ? 30 : 0);
  }
}

TEST(WakeUp, IsCancelledByTheWipeAtStartUp) {
  Driver new_player;
  // It lies 600 seconds ahead and cannot come due within ten frames, so an empty list means that
  // it was cancelled.
  new_player.services().pending.push_back({new_player.clock().now() + 600, "", "", "woke_up"});
  new_player.wait(10);
  EXPECT_THAT(new_player.services().pending, IsEmpty());
}

TEST(DailyGift, OpensOnceOnTheHomeScreenOfANewDay) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "a touch laptop has no daily gift";
  Player player("set stats consecutive 1", {.date = "2026-03-05 08:00:00"});
  // The gift must hold back in room 2, before the home screen, and open only once room 3 is
  // reached.
  player.run("wait 40\nexpect room 2\nexpect no o_gui_panel_external\nuntil room 3\nwait 60");
  ASSERT_TRUE(player.game().exists<o_gui_panel_external>());
  EXPECT_EQ(player.game().first<o_gui_panel_external>()->dialog_type, dlg_daily_gift);
  player.run("key backspace\nwait 100\nexpect no o_gui_panel_external\nexpect currency stars 200");

  Player same_day;
  same_day.run("until room 3\nwait 60\nexpect no o_gui_panel_external");
}

TEST(DailyGift, IsPaidWhenTheWindowClosesOrOnTheNextDay) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "a touch laptop has no daily gift";
  const std::string shows = "until room 3\nwait 60\nexpect o_gui_panel_external\n";
  const std::string no_gift = "until room 3\nwait 60\nexpect no o_gui_panel_external\n";
  // Launched again on the files as they are on disk, with nothing seeded.
  const auto launch = [](Driver& before, const char* date) {
    return std::make_unique<Driver>(DriverOptions{.save = before.stored_save().text(), .date = date});
  };

  // The window closed while it shows: paid at once.
  Player closed("set stats consecutive 1", {.date = "2026-03-05 08:00:00"});
  closed.run(shows + "quit\nexpect currency stars 200");
  // An hour later on the same day: no second gift, and the coins are still 200, so closing the
  // window paid just once.
  launch(closed, "2026-03-05 09:00:00")->run(no_gift + "expect currency stars 200");

  // Killed before it showed, and back the next day: that gift is paid, and the next day's shows.
  Player early("set stats consecutive 1", {.date = "2026-03-05 08:00:00"});
  early.run("wait 40\nexpect room 2");
  auto friday = launch(early, "2026-03-06 08:00:00");
  // The first gift's 200 coins are there before the second is accepted; its 300 then bring the
  // total to 500.
  friday->run(shows + "expect currency stars 200\nexpect \"You have earned +300 Coins!\"\nkey backspace\nwait 100");
  friday->run("quit\nexpect currency stars 500");

  // A touch laptop has no daily gift, not even as the game ends.
  Player laptop("set stats consecutive 1", {.date = "2026-03-05 08:00:00", .touch_laptop = true});
  laptop.run("until room 3\nwait 60");
  // Taken just before the end, so that the comparison shows what quitting alone adds: nothing.
  const int stars = laptop.record()._stars;
  laptop.quit();
  EXPECT_EQ(laptop.saved("currency", "stars"), stars);
}

TEST(DailyGift, AKillAtAnyMomentNeitherLosesItNorPaysItTwice) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "a touch laptop has no daily gift";
  // Every state of the file on disk, from the launch until a while after the gift has been paid.
  Player player("set stats consecutive 1", {.date = "2026-03-05 08:00:00"});
  std::vector<std::string> on_disk{player.stored_save().text()};
  // Goes on for 120 frames after the payment, so that states written after it are caught as well.
  for (int frame = 0, shown_for = 0, paid_for = 0; paid_for < 120; ++frame) {
    player.wait(1);
    // Counts only frames on which the gift shows, and presses the back key at every sixtieth of
    // them: once it has come in, and again if it is still there.
    if (player.game().exists<o_gui_panel_external>() && ++shown_for % 60 == 0) player.run("key backspace");
    if (player.saved("currency", "stars") == 200) ++paid_for;
    // A text is kept only when it differs from the one before, so each entry is a moment at which
    // the file changed.
    if (player.stored_save().text() != on_disk.back()) on_disk.push_back(player.stored_save().text());
    // Ends the test if the gift is never paid; the loop has no other limit.
    ASSERT_LT(frame, 3000);
  }
  EXPECT_GE(on_disk.size(), 3U) << "some states lie between the count and the payment";

  for (std::size_t state = 0; state < on_disk.size(); ++state) {
    Driver again({.save = on_disk[state], .date = "2026-03-05 09:00:00"});
    again.run("until room 3\nwait 60");
    // A state from before the payment shows the gift again, a later one does not. Both must end at
    // 200 coins, neither 0 nor 400.
    if (again.game().exists<o_gui_panel_external>())
      again.run("expect \"You have earned +200 Coins!\"\nkey backspace\nwait 100");
    EXPECT_EQ(again.stored_save().read("currency", "stars", 0), 200) << "killed at state " << state;
  }
}

TEST(Sharing, TheScreenGoesOutAsAPictureOrTheFailureIsExplained) {
  Player player(Room::living, "network on");
  const auto share = [&](const std::string& outcome) {
    // A failed share leaves its explanation open, and the next attempt must not mistake that for
    // its own.
    player.game().destroy_all<o_gui_panel_external>();
    open_dialog(player, dlg_share_image);
    player.run("tap o_share_button 2\nwait 60\nexpect no o_share_button\nexpect " + outcome);
  };
  const std::string download_the_app = "\"You must first#download the Twitter#App before sharing!\"";

  share("no o_gui_panel_external");
  EXPECT_THAT(player.services().shares, ElementsAre(FieldsAre("Pemma_Zindle.png", "", btn_share_twitter)));
  // A PNG file starts with the byte 0x89 and the letters PNG, so this tells a real picture from an
  // empty or foreign file.
  EXPECT_THAT(player.storage().read("Pemma_Zindle.png"), Optional(StartsWith("\x89PNG")));

  // Makes the writing of the picture fail while network and app are in order. It is undone below,
  // so that the next failure has one cause only.
  dynamic_cast<platform::MemoryStorage&>(player.storage()).full = true;
  share(download_the_app);
  EXPECT_THAT(player.services().shares, SizeIs(1)) << "a picture that was not written is not launched";
  dynamic_cast<platform::MemoryStorage&>(player.storage()).full = false;

  player.services().has_share_app = false;
  share(download_the_app);
  player.run("network off");
  share("\"PLEASE CHECK YOUR#INTERNET CONNECTION!\"");
  // Each of the four attempts is reported, the three that failed included. The wardrobe's own
  // event, in the next test, is sent for a success only.
  EXPECT_EQ(player.times_sent("Shared with Twitter"), 4);
}

TEST(Sharing, TheWardrobePictureCountsAsSharedOnlyWhenItWentOut) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "a touch laptop shares nothing";
  Player player(Room::wardrobe, "network on");
  // The failure comes first because the events add up over both rounds: none after it, one after
  // the success.
  for (const bool has_app : {false, true}) {
    player.services().has_share_app = has_app;
    player.run("tap o_wardrobe_screenshot\ntap o_facebook\nwait 60\ntap o_share_button\nexpect no o_screenshot");
    EXPECT_EQ(player.times_sent("Shared Wardrobe screenshot"), has_app ? 1 : 0);
    EXPECT_EQ(player.game().exists<o_gui_panel_external>(), !has_app);
    if (!has_app) player.run("wait 60\nkey backspace\nuntil no o_gui_panel_external");
    // Holds on both ways out: after a success at once, after a failure when its dialog has been
    // closed.
    EXPECT_FALSE(player.record().paused);
  }
  EXPECT_THAT(player.services().shares,
              Each(FieldsAre("Pemma_Zindle.png", StartsWith("Check out my collection"), btn_share_facebook)));
  EXPECT_EQ(player.times_sent("Shared with Facebook"), 2);
}

TEST(Sharing, TheResultPanelMakesWayForAFailureAndComesBack) {
  Player player(Room::worldmap);
  player.game().create<ShortGame>();
  player.run("until o_gameover\nwait 300");
  open_dialog(player, dlg_share_image);
  // The player is offline here, so the share fails and a dialog has to explain it. The result
  // panel shrinks to scale 0 meanwhile and must grow again afterwards.
  player.run("tap o_share_button\nwait 60");
  const auto& panel = *player.game().first<o_gameover>();
  EXPECT_EQ(panel.motion().scale(), 0);
  player.run("key backspace\nuntil no o_gui_panel_external\nwait 60");
  EXPECT_GT(panel.motion().scale(), 0);
}

TEST(GameService, PostsGoUnderTheirIdentifiersAndAreListed) {
  Player player(Room::living, "network on\nscreens on");
  post_score(player.game(), game_icecream, 120);
  post_score(player.game(), game_book, 7);
  post_achievement(player.game(), game_crane);
  // The book's score of 7 leaves no entry: the standings hold the ice cream score alone.
  EXPECT_THAT(player.services().standings, FieldsAre(ElementsAre(Pair("scr_icecream", 120)), ElementsAre("ach_crane")));

  open_dialog(player, dlg_trophies);
  show_leaderboards(player.game());
  // The back key must close the list only; the trophies dialog beneath it is still there
  // afterwards.
  player.run("wait 60\nexpect \"Best: 120\"\nkey backspace\nuntil no o_standings");
  player.run("wait 30\nexpect \"TROPHIES\"");
  show_achievements(player.game());
  player.run("wait 60\nexpect \"Trophy won!\"\ntap 1528 203\nwait 60\nexpect no o_standings");
}

TEST(GameService, AndroidSignsInBeforeItShowsAList) {
  Player player("", {.system = System::android});
  // The first call signs in and shows nothing; the list appears on the second.
  show_leaderboards(player.game());
  EXPECT_THAT(player.services().shown, IsEmpty());
  show_leaderboards(player.game());
  EXPECT_THAT(player.services().shown, ElementsAre("leaderboards"));
}

}  // namespace
}  // namespace pemma
