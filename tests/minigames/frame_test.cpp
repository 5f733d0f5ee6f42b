/*
 * Checks what the mini games share around their own play: paying coins, wishes, experience, best
 * scores, trophies, the result panel and praise. Most tests set up a stage, score and coins
 * directly and let the clock run out instead of playing. They then leave through the panel and
 * compare the saved or recorded values.
 */
#include "minigames/contestant.h"
#include "services/leaderboards.h"
#include "ui/dialogs/panel.h"

namespace pemma {
namespace {

using testing::HasSubstr;
using testing::Not;

// Ends a game the way a player would see it, through an empty clock, so the usual closing steps
// run. The stage, score and coins must be in place before that, because the result is worked out
// from them.
void finish(Contestant& player, int stage, int score, int coins) {
  player.play().level = stage;
  player.play().game_score = score;
  player.play().sc_games_add_coins(coins);
  player.play().timer.empty();
  player.until_over();
}

TEST(MiniGameFrame, PaysEveryCoinOnceAndTwiceForAFinishedWish) {
  struct Case {
    MiniGame wish;
    bool finished;
    int coins, paid;
  };
  // 300 coins are still being counted when the room is left.
  for (const Case& c :
       {Case{game_none, true, 7, 7}, Case{game_none, true, 300, 300}, Case{game_cards, true, 7, 14},
        Case{game_cards, true, 300, 600}, Case{game_crane, true, 7, 7}, Case{game_cards, false, 7, 7}}) {
    Contestant player(Room::cards, "set currency stars 50");
    player.record().intro_request = c.wish;
    player.record().challenge_completed_id = challenge_bath;  // keeps a challenge's coins out of the sum
    if (c.finished) {
      finish(player, 1, 100, c.coins);
      player.run("wait 45\ntap o_gameover_exit");
    } else {
      player.play().sc_games_add_coins(c.coins);
      player.run("tap o_gui_exit");
    }
    player.until([&] { return player.game().room() == Room::park; });
    EXPECT_EQ(player.saved("currency", "stars"), 50 + c.paid) << c.wish << " " << c.finished << " " << c.coins;
    EXPECT_EQ(player.record()._stars, 50 + c.paid);
  }
}

TEST(MiniGameFrame, AWishMadeOnTheMapLastsUntilItsGameIsPaid) {
  constexpr std::array rooms{Room::swing, Room::balloons, Room::icecream, Room::basketball, Room::cards, Room::crane};
  Contestant player(Room::worldmap);
  player.until([&] { return player.record().intro_request != game_none; });
  // The wish serves as an index, so this list must keep the order of the MiniGame values. A wish
  // outside the list makes at() throw.
  player.go_to(rooms.at(player.record().intro_request));
  finish(player, 1, 0, 7);
  const int coins = player.play().stars;
  player.wait(45);
  // Counting has begun by now, and the wish's second share is still to come. Leaving must
  // therefore add the full coins to whatever is recorded here.
  const int counted = player.record()._stars;
  player.run("tap o_gameover_exit");
  // The sum is compared as soon as the next room is due, before anything there can change the
  // stars.
  player.until([&] { return player.game().curtain.load_next; });
  EXPECT_EQ(player.record()._stars, counted + coins);
}

TEST(MiniGameFrame, TheRateButtonOpensTheStorePageIfThereIsOne) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "a touch laptop's result panel has no sharing buttons";
  Contestant player(Room::cards);
  const std::string store = player.game().settings.read_text("links", "store");
  finish(player, 1, 0, 0);
  player.run("wait 45\ntap o_gameover_social_button 1");
  // This builds a list of one link, or of none if the settings name no store page, so both setups
  // share one check. The click is reported either way.
  EXPECT_EQ(player.services().opened, std::vector(store.empty() ? 0 : 1, store));
  EXPECT_EQ(player.times_sent("Clicked Rate on Game Over panel"), 1);
}

TEST(MiniGameFrame, OnlyAScoreEarnsExperience) {
  for (const int score : {0, 100}) {
    Contestant player(Room::cards);
    player.record()._pemma_level = 5;
    player.play().level = 10;
    player.play().game_score = score;
    player.run("tap o_gui_exit");
    player.until([&] { return player.game().curtain.load_next; });
    EXPECT_NEAR(player.record().activity_exp, score > 0 ? 0.55 : 0, 1e-9);
    // The game was given up through the exit, so ending it now must no longer record its 100
    // points as a best score.
    player.play().sc_gameover();
    EXPECT_EQ(player.record()._high_score[game_cards], 0) << "a game that is given up keeps no best score";
  }
}

TEST(MiniGameFrame, KeepsTheBetterScore) {
  // One score lies below the stored 500 and one above it: 400 must leave 500 in place, and 600
  // must replace it.
  for (const int score : {400, 600}) {
    Contestant player(Room::cards, "set scores game4 500");
    finish(player, 1, score, 0);
    EXPECT_EQ(player.saved("scores", "game4"), std::max(score, 500));
  }
}

TEST(MiniGameFrame, AwardsATrophyOnceAndFromItsStageOn) {
  struct Case {
    int stage;
    const char* seeds;
    bool awarded;
  };
  // Stage 9 is one short, stage 10 is the first that earns the trophy, and stage 11 would earn it
  // if it were not already held.
  for (const Case& c : {Case{9, "", false}, Case{10, "", true}, Case{11, "set achievement game1 1", false}}) {
    Contestant player(Room::cards, c.seeds);
    finish(player, c.stage, 100, 0);
    player.wait(60);
    // The flag doubles as the expected count: one message if awarded, none otherwise.
    EXPECT_EQ(player.times_sent("Earned achievement for Cards"), c.awarded) << c.stage;
    const auto& posted = player.services().standings;
    EXPECT_EQ(posted.achievements.contains(achievement_id(player.game(), game_cards)), c.awarded);
    EXPECT_EQ(posted.best_scores.at(leaderboard_id(player.game(), game_cards)), 100);
    ASSERT_EQ(player.game().exists<o_gui_panel_external>(), c.awarded);
    // The trophy's dialog holds the result panel back, so the panel has settled only in the cases
    // without a trophy.
    EXPECT_EQ(player.game().first<o_gameover>()->motion().settled(), !c.awarded);
    if (!c.awarded) continue;

    EXPECT_THAT(player.take_output(), Not(HasSubstr("sd_games_cheer")));
    // The back key closes the dialog alone. The result panel then comes in with its cheer, and the
    // room must not be left by the same key press.
    player.run("key backspace\nuntil no o_gui_panel_external\nwait 45");
    EXPECT_THAT(player.output(), HasSubstr("sd_games_cheer"));
    EXPECT_TRUE(player.game().curtain_idle());
  }
}

TEST(MiniGameFrame, TheBackKeyLeavesOnlyASettledPanel) {
  Contestant player(Room::swing);
  finish(player, 1, 0, 0);
  // Five frames in, the panel is still moving and the key must be ignored. The same key works
  // after 45 more.
  player.run("wait 5\nkey backspace\nwait 45");
  EXPECT_TRUE(player.game().curtain_idle());
  player.run("key backspace");
  player.until([&] { return player.game().room() == Room::pool; });
}

TEST(MiniGameFrame, TheTutorialPointsAtTheExitAndHidesTheOtherButtons) {
  if (built_for_touch_laptop()) GTEST_SKIP() << "a touch laptop's result panel has no sharing buttons";
  Contestant player(Room::cards);
  player.record()._tutorial_gave_energy = player.record()._tutorial_part2_park = false;
  finish(player, 1, 0, 0);
  // The tap falls on a button that the tutorial hides, so no dialog may open while the hand stays
  // on show.
  player.run("wait 45\ntap o_gameover_social_button 2");
  EXPECT_TRUE(player.record().show_gui_hand);
  EXPECT_FALSE(player.game().exists<o_gui_panel_external>());
}

// Only a game without a back button is left through its panel's close button, and after the tutorial every game
// has one.
TEST(MiniGameFrame, AfterTheTutorialThePanelPointsAtNothing) {
  for (const Room room :
       {Room::book, Room::cards, Room::balloons, Room::crane, Room::icecream, Room::swing, Room::basketball}) {
    Contestant player(room);
    finish(player, 1, 0, 0);
    player.wait(45);
    EXPECT_FALSE(player.record().show_gui_hand) << static_cast<int>(room);
  }
}

TEST(MiniGameFrame, PraisesAStreakThatIsLongAndOldEnough) {
  Contestant player(Room::cards);
  o_games_init& play = player.play();
  // Scores the goals in one go and reports whether one of the praising sounds came out since the
  // last look. The output is taken each time, so an earlier praise is not found again.
  const auto praised_after = [&](int goals) {
    for (int goal = 0; goal < goals; ++goal) play.sc_games_check_amazing_sound();
    player.wait(1);
    return testing::Value(
        player.take_output(),
        testing::AnyOf(testing::HasSubstr("sd_fantastic_work"), testing::HasSubstr("sd_you_are_right"),
                       testing::HasSubstr("sd_going_great"), testing::HasSubstr("sd_good_job")));
  };
  play.game_started = true;
  EXPECT_FALSE(praised_after(3));
  play.sc_games_reset_continuous_goals();
  player.wait(300);
  // After the reset and 300 frames the streak is old enough, but two goals are too few. The third
  // brings the praise, and three more right after it bring none.
  EXPECT_FALSE(praised_after(2));
  EXPECT_TRUE(praised_after(1));
  EXPECT_FALSE(praised_after(3));
}

}  // namespace
}  // namespace pemma
