/*
 * Plays level-ups, rewards, challenges and daily gifts through a Player, which runs the real game
 * by short scripts. A test usually sets the record directly, lets some frames pass so that the
 * game reacts, and then compares the record or the saved values. The recurring question is whether
 * coins are paid exactly once, also when the room changes or the game ends while a payment is
 * still on its way.
 */
#include "economy/stock.h"
#include "flow/transition.h"
#include "progression/challenges.h"
#include "progression/daily_gift.h"
#include "progression/reward_props.h"
#include "progression/rewards.h"
#include "support/player.h"

namespace pemma {
namespace {

// Going from level n to n + 1 costs n experience, so this lands exactly on the threshold and
// leaves no surplus that would open a second panel.
void reach_level(Player& player, int level) {
  player.record()._pemma_level = level - 1;
  player.record()._experience = level - 1;
  player.run("until o_levelup_panel\nwait 45");
}

void close_panel(Player& player) { player.run("key backspace\nuntil no o_levelup_panel"); }

// The one step of waiting lets the game act on the completion before the caller looks.
void complete(Player& player, ChallengeKind kind) {
  sc_gui_challenge_done(player.game(), kind);
  player.wait(1);
}

TEST(LevelUp, PaysItsBonusAsItClosesAndGivesPotionsInPlaceOfItems) {
  struct Case {
    int level, potions_before, coins, potions_after;
  };
  Player player(Room::tv, "set stats status_home8 1");
  for (const Item item : {item_at(Tab::home, 2), Item::rice})
    player.record().stock(item) = {};  // as a new player's, also on a touch laptop
  // Up to level 20 the coins in these rows are 450 plus 50 for each level above 2, so level 17
  // gives 450 + 750 = 1200. Levels 21 and 22 give 1000 and two potions, where 98 + 2 stops at 99.
  for (const auto& [level, before, coins, after] :
       {Case{2, 1, 450, 1}, {17, 1, 1200, 2}, {20, 1, 1350, 1}, {21, 50, 1000, 52}, {22, 98, 1000, 99}}) {
    SCOPED_TRACE(level);
    player.record()._stars = 0;
    player.record().stock(Item::happiness_potion).owned = before;
    reach_level(player, level);
    // Nothing may be paid while the panel is still open.
    EXPECT_EQ(player.record()._stars, 0);
    close_panel(player);
    EXPECT_EQ(player.saved("currency", "stars"), coins);
    EXPECT_EQ(player.saved("shop_happiness", "inventory4"), after);
  }
  player.run("expect stats status_home2 1\nexpect shop_home inventory2 0");
  EXPECT_FALSE(is_unlocked(player.game(), Item::rice));
}

TEST(LevelUp, PaysExactlyOnceWhenTheGameOrTheRoomEndsUnderThePanel) {
  // The game is quit at once under the panel, after a finished room change, or in the middle of
  // one, just as the curtain is set to load the next room. A bonus paid both by the panel and by
  // leaving would make 900.
  const std::array<void (*)(Player&), 3> endings{[](Player& /*player*/) {},
                                                 [](Player& player) { player.go_to(Room::tv); },
                                                 [](Player& player) {
                                                   sc_goto_room(player.game(), Room::tv);
                                                   player.until([&] { return player.game().curtain.load_next; });
                                                 }};
  for (const auto ending : endings) {
    Player player(Room::living);
    reach_level(player, 2);
    ending(player);
    player.quit();
    EXPECT_EQ(player.saved("currency", "stars"), 450);
  }
}

TEST(LevelUp, SurplusExperienceBringsOnePanelAfterTheOther) {
  Player player(Room::tv);
  // The first panel uses 1 and the second 2, which leaves 0.5; they pay 450 and 500.
  player.record()._experience = 3.5;
  for (int panel = 0; panel < 2; ++panel) {
    player.run("until o_levelup_panel\nwait 45");
    close_panel(player);
  }
  EXPECT_EQ(player.record()._stars, 450 + 500);
  EXPECT_NEAR(player.record()._experience, 0.5, 1e-9);
}

TEST(Rewards, LieWhereTheyWereLeftUntilTheyPayOnceEvenInMidFlight) {
  Player player(Room::living);
  Game& game = player.game();
  drop_coin_at(game, {300, 600}, character_none);
  sc_spawn_heart(game, {.at = {500, 600}, .value = 0.014});
  player.go_to(Room::tv);
  EXPECT_FALSE(game.exists<RewardProp>());
  player.go_to(Room::living);
  EXPECT_EQ(game.first<o_star_reward>()->pos, (Point{300, 600}));

  // The rooms change right after the taps, while both rewards are still in flight. They must have
  // paid by the return and not lie there again.
  player.run("tap o_level_heart\nexpect \"+14xp\"\ntap o_star_reward");
  player.go_to(Room::tv);
  player.go_to(Room::living);
  EXPECT_FALSE(game.exists<RewardProp>());
  EXPECT_EQ(game.record._stars, 15);
  EXPECT_DOUBLE_EQ(game.record._experience, 0.014);
}

TEST(Rewards, CollectThemselvesAtAnyTimeStepAlsoWhenNoSlotIsLeft) {
  for (const double step : {1.0, 4.0}) {
    Player player(Room::living, {}, {.dt = step});
    for (int coin = 0; coin < 21; ++coin) sc_spawn_star(player.game(), {50.0 * coin, 590}, character_none);
    // Waits the same game time at either step: 296 frames of 1, or 74 of 4. At that point the
    // first coin must still be waiting.
    player.wait(static_cast<int>(296 / step));
    EXPECT_FALSE(player.game().first<o_star_reward>()->acquired());
    // All 21 coins pay 15 each, 315 in total, including any that found no slot in the save.
    player.run("until no o_star_reward\nexpect currency stars 315\nexpect prop0 reward19 -1");
  }
}

TEST(Rewards, OneFromADamagedFileStillLandsAndPays) {
  // The save holds only some of the slot's values, prop3 being absent. The heart must still
  // appear, finish and free its slot with -1.
  Player player(Room::living, "set prop0 reward3 1\nset prop1 reward3 159\nset prop2 reward3 10\nset prop4 reward3 0");
  player.run("expect o_level_heart\nuntil no o_level_heart\nexpect prop0 reward3 -1\nexpect stats_pemma exp 0");
}

TEST(Challenges, AreRenewedOnlyAfterADayAway) {
  // Taken from a game's own clock, so that last_log below is counted in the same local days.
  const double today = Player().game().clock.local_days();
  for (const double days_away : {0.9, 1.1}) {
    Player player("set stats challenge6 1\nset stats challenge_complete6 1\nset stats last_log " +
                  number_text(today - days_away));
    const bool renewed = days_away > 1;
    // After 0.9 days the one saved challenge stays and is still complete; after 1.1 days all 15
    // are active and its mark is back to -1.
    EXPECT_EQ(sc_challenge_get_active_count(player.game()), renewed ? 15 : 1);
    EXPECT_EQ(player.saved("stats", "challenge_complete6"), renewed ? -1 : 1);
    EXPECT_EQ(player.saved("stats", "challenge_value2") >= 15, renewed);
  }
}

TEST(Challenges, AreWordedByTheirTarget) {
  EXPECT_EQ(sc_get_challenge_text(challenge_mini_games, 1), "Play 1 mini game");
  EXPECT_EQ(sc_get_challenge_text(challenge_icecream, 3), "Prepare 3 ice creams");
  EXPECT_EQ(sc_get_challenge_text(challenge_crane, 4), "Reach level 4");
  // For a juice the target is no count but picks the flavour, and the article has to follow it.
  EXPECT_EQ(sc_get_challenge_text(challenge_juice, 7), "Prepare an Orange juice");
  EXPECT_EQ(sc_get_challenge_text(challenge_juice, 9), "Prepare a Grape juice");
  EXPECT_EQ(sc_get_challenge_text(challenge_sleep, 0), "Take a nap");
}

TEST(Challenges, CompleteOneAtATimeInTheirRoomAndLoseNoCoin) {
  Player player(Room::kitchen);
  Game& game = player.game();
  sc_challenge_set_new(game);
  // With a target of 1, a single bite completes this challenge at the same moment as others are
  // fulfilled, so they have to queue.
  game.record._challenge[challenge_food].target = 1;
  game.record.fed_cat = game.record.had_bath = true;
  count_food_eaten(game);
  EXPECT_EQ(game.record.challenge_completed_id, challenge_feed_cat);

  player.wait(75);
  sc_check_challenge_condition(game);
  player.run("wait 1\nuntil no o_gui_cauldron\nexpect stats challenge_complete7 1");
  // Two of the 15 have paid by now at 50 coins each, which leaves 13 open.
  EXPECT_EQ(game.record._stars, 100);
  EXPECT_EQ(open_challenge_count(game), 13);

  // This one is already done, so completing it again must bring neither a cauldron nor coins.
  complete(player, challenge_feed_cat);
  player.run("expect no o_gui_cauldron");
  complete(player, challenge_sleep);
  // Leaves the room soon after the completion; its 50 coins must still reach the save and make
  // 150.
  player.wait(40);
  player.go_to(Room::wardrobe);
  EXPECT_EQ(player.saved("currency", "stars"), 150);
  player.go_to(Room::living);
  player.run("wait 1\nexpect o_gui_cauldron\nexpect stats challenge_complete12 1");
}

TEST(Challenges, TheButtonGoesWithTheLastOne) {
  Player player(Room::living);
  sc_challenge_set_new(player.game());
  for (int kind = 0; kind < challenge_count; ++kind) {
    // Looked for before every completion, so the button cannot have gone before the last one.
    // Fifteen times 50 makes the 750 below.
    player.run("wait 30\nexpect o_gui_notepad");
    complete(player, ChallengeKind{kind});
  }
  player.run("until no o_gui_notepad\nuntil no o_gui_cauldron");
  EXPECT_EQ(player.record()._stars, 750);
}

TEST(DailyGift, CountsRunsOfDaysAndPaysByTheDay) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "a touch laptop has no daily gift";
  struct Start {
    int weekday, day, coins;
  };
  Player player;
  Game& game = player.game();
  game.save.write("stats", "initial_gift", -1);
  game.record._consecutive_days = 0;
  // Weekdays 5, 6, 0, 1, 2 are one run across the end of the week and count days 1 to 5. The same
  // weekday twice brings no gift (day 0). After day 5 the count starts again at 1, as it does when
  // a day is missed, here from weekday 4 to 6.
  for (const auto& [weekday, day, coins] : {Start{5, 1, 100},
                                            {5, 0, 0},
                                            {6, 2, 200},
                                            {0, 3, 300},
                                            {1, 4, 400},
                                            {2, 5, 0},
                                            {3, 1, 100},
                                            {4, 2, 200},
                                            {6, 1, 100}}) {
    ASSERT_EQ(sc_spawn_daily_reward(game, weekday), day > 0);
    if (day == 0) continue;
    game.record._stars = 0;
    pay_daily_gift(game);
    EXPECT_EQ(game.save.read("stats", "consecutive", 0), day);
    EXPECT_EQ(game.record._stars, coins);
  }
  // The day that paid no coins gave these potions instead. With the stock full they cannot be
  // added, and 400 coins take their place.
  EXPECT_EQ(owned(game, Item::happiness_potion), 2);
  game.record.stock(Item::happiness_potion).owned = max_owned;
  EXPECT_EQ(daily_gift_coins(game, gift_days), 400);
}

}  // namespace
}  // namespace pemma
