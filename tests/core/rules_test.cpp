/*
 * Checks the rules that run on time: needs, the clock, energy, levels and the start of the game.
 * The AtTimeStep tests run at steps 1 and 4 and must reach the same values after the same number
 * of seconds, apart from refills, which move in whole steps. The energy tests close and reopen the
 * game at chosen dates, either by passing one player's save to the next or by seeding an older
 * save. The last tests look at the layout chosen for a display and at the first events sent.
 */
#include <fmt/format.h>

#include "core/energy.h"
#include "core/needs.h"
#include "core/pause.h"
#include "flow/transition.h"
#include "support/player.h"

namespace pemma {
namespace {

using testing::Contains;
using testing::Field;

class AtTimeStep : public testing::TestWithParam<int> {
 protected:
  static DriverOptions options() { return {.dt = static_cast<double>(GetParam())}; }
  // A second is 60 units of time: ten seconds take 600 frames at step 1 and 150 at step 4.
  static void wait_seconds(Player& player, int seconds) { player.wait(seconds * 60 / GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Rules, AtTimeStep, testing::Values(1, 4));

TEST_P(AtTimeStep, ANeedRisesAtHomeAndFallsElsewhere) {
  Player player(Room::bathroom, "", options());
  player.record().stock(Item::swimming_pool).owned = 0;  // as a new player's, also on a touch laptop
  auto& mood = player.record()._mood;
  mood.fill({.level = 0.5});
  wait_seconds(player, 10);
  // In the bathroom hygiene would fill from empty in 270 seconds, so ten seconds take it from 0.5
  // to about 0.537. Hunger empties in 140 seconds and drops to about 0.429.
  EXPECT_NEAR(mood[need_hygiene].level, 0.5 + 10 / 270.0, 1e-6);
  EXPECT_NEAR(mood[need_hunger].level, 0.5 - 10 / 140.0, 1e-6);
  EXPECT_NEAR(mood[need_environment].level, 0.5 - 10 / 160.0, 1e-6);
  EXPECT_EQ(mood[need_fun].level, 0.5) << "fun falls only once there is a pool";
}

TEST_P(AtTimeStep, RefillsFlowInWholeSteps) {
  Player player(Room::toys, "", options());
  auto& mood = player.record()._mood;
  mood.fill({.level = 0.5});
  sc_set_gui_refresh_stats(player.game(), Refill::all, 0.05);
  wait_seconds(player, 1);
  for (const Need need : {need_overall, need_hygiene, need_environment, need_tiredness})
    EXPECT_NEAR(mood[need].level, GetParam() == 1 ? 0.56 : 0.58, 1e-6);
}

TEST_P(AtTimeStep, TheClockRunsAMinuteInTwoSecondsAndStandsStillInAPause) {
  Player player(Room::toys, "", options());
  Record& record = player.record();
  // Six seconds are three minutes on this clock, so 23:58 becomes 00:01 and the hour wraps. The
  // six seconds in the pause add nothing.
  record.time_hour = 23, record.time_minute = 58, record.time_second = 0;
  wait_seconds(player, 6);
  sc_pause_game(player.game());
  wait_seconds(player, 6);
  EXPECT_EQ(record.time_hour, 0);
  EXPECT_EQ(record.time_minute, 1);
}

TEST_P(AtTimeStep, SleepRefillsTheEnergy) {
  Player player(Room::toys, "set stats game_energy 0\nset stats_pemma energy 0", options());
  // A quarter short of the full 30. At 1.5 a minute that takes ten seconds, so nine are too few
  // and eleven enough.
  player.record()._energy_refresh = 29.75;
  wait_seconds(player, 9);
  EXPECT_FALSE(player.record()._can_play);
  wait_seconds(player, 2);
  EXPECT_EQ(player.saved("stats_pemma", "energy"), 30);
  EXPECT_EQ(player.saved("stats_pemma", "pemma_room"), 17);
}

TEST_P(AtTimeStep, ALevelUpKeepsWhatTheBarHadNotShownYet) {
  Player player(Room::toys, "set stats_pemma exp 0.9", options());
  // The bar still stands at the saved 0.9 while 1.5 has been earned. The level takes 1, and 0.5
  // must remain.
  player.record()._experience = 1.5;
  player.until([&] { return player.record()._pemma_level == 2; });
  EXPECT_DOUBLE_EQ(player.record()._experience, 0.5);
  EXPECT_TRUE(sc_is_paused(player.game()));
}

TEST(Energy, RefillsWhileTheGameIsClosedByTheTimeThatPassed) {
  struct Case {
    const char* closed;
    const char* opened;
    double refill;
  };
  // Energy returns at 1.5 for each minute away and is full at 30, after 20 minutes. Ten minutes
  // give 15, and the quarter of an hour across midnight gives 22.5. With zones, 10:00 +0100 is
  // 09:00 in UTC and 11:05 +0200 is 09:05, so five minutes give 7.5.
  for (const auto& [closed, opened, refill] :
       {Case{"2026-03-04 10:55:00", "2026-03-04 11:05:00", 15},
        {"2026-03-04 10:55:30", "2026-03-04 11:05:00", 15},  // whole minutes, when the minute has changed
        {"2026-03-04 10:30:40", "2026-03-04 10:30:50", 0.25},
        {"2026-03-03 23:55:00", "2026-03-04 00:10:00", 22.5},
        {"2026-03-04 08:50:00", "2026-03-04 10:45:00", 30},
        {"2026-03-03 10:30:00", "2026-03-04 10:30:00", 30},
        {"2026-03-01 12:00:00", "2026-03-04 11:59:00", 30},
        {"2026-03-04 11:00:00", "2026-03-04 10:59:00", 0},  // the clock was set back
        {"2026-03-04 10:30:00", "2026-03-03 10:35:00", 0},
        {"2026-03-04 10:00:00 +0100", "2026-03-04 11:05:00 +0200", 7.5},  // five minutes, one zone east
        {"2026-03-04 10:00:00 +0200", "2026-03-04 09:10:00 +0100", 15},
        {"2026-03-04 10:00:00 +0200", "2026-03-04 09:20:00 +0100", 30}}) {
    Player before("set stats game_energy 0\nset stats_pemma energy 0", {.date = closed});
    before.quit();
    // The second player starts from the first one's save, as if the game had been closed and
    // opened again.
    Player after("", {.save = before.stored_save().text(), .date = opened});
    EXPECT_EQ(after.record()._can_play, refill == 30) << closed << " to " << opened;
    // A full refill sets the counter back to 0, so 30 is looked for as 0 here and as being able to
    // play above.
    EXPECT_NEAR(after.record()._energy_refresh, refill == 30 ? 0 : refill, 0.06) << closed << " to " << opened;
  }
}

/// A file written before the time in UTC was kept has only the local date of its last full save, or nothing.
TEST(Energy, AnOlderFileCountsByTheTimeOfDayAndItsLastSave) {
  struct Case {
    const char* closed;  // the time of day, and the last full save as a local date
    const char* opened;
    double refill;
  };
  // The last save counts in days, with the time as the fraction: .454861111 of a day is 10:55, and
  // .458333333 is 11:00. The last row opens a minute before its save and gets nothing.
  for (const auto& [closed, opened, refill] :
       {Case{"time_hour 10\nset stats time_minute 55", "2026-03-04 11:05:00", 15},
        {"time_hour 10\nset stats time_minute 55\nset stats last_log 0", "2026-03-04 11:05:00", 15},
        {"time_hour 10\nset stats time_minute 55\nset stats last_log 20516.454861111", "2026-03-04 11:05:00", 15},
        {"time_hour 11\nset stats time_minute 0\nset stats last_log 20516.458333333", "2026-03-04 10:59:00", 0}}) {
    // The text of each case follows "set stats " and therefore begins with a bare key.
    Player player(fmt::format("set stats game_energy 0\nset stats_pemma energy 0\nset stats {}", closed),
                  {.date = opened});
    EXPECT_FALSE(player.record()._can_play) << closed;
    EXPECT_NEAR(player.record()._energy_refresh, refill, 0.06) << closed;
  }
}

TEST(Energy, IsTakenByTheNextCostingRoomAndTheLastSendsHerToBed) {
  Player player(Room::toys, "set stats_pemma energy 1");
  sc_enable_energy_drain(player.game());
  player.go_to(Room::oven);
  // Going into the oven room costs nothing, so the last unit is still there.
  EXPECT_EQ(player.record()._energy_amount, 1);

  sc_goto_room(player.game(), Room::kitchen);
  // The kitchen was asked for, but taking the last unit leads to room 17 instead.
  player.run("until room 17");
  EXPECT_EQ(player.saved("stats", "game_energy"), 0);
  // A notice must be waiting to tell the player when she wakes.
  EXPECT_THAT(player.services().pending, Contains(Field(&Notification::tag, "woke_up")));
}

TEST(StartUp, TheDisplayChoosesTheLayout) {
  struct Case {
    PixelSize display;
    double f_x;
    int logo_room;
  };
  // The shape alone does not decide: 1334 by 1000 is narrower in proportion than 2048 by 1374, yet
  // only the latter gets the 144 offset. The logo room differs again between the two displays 2048
  // wide.
  for (const auto& [display, f_x, logo_room] :
       {Case{{1080, 1920}, 0, 2}, Case{{1366, 768}, 0, 2}, Case{{1334, 1000}, 0, 2}, Case{{2048, 1536}, 144, 31},
        Case{{2048, 1374}, 144, 2}}) {
    Player player("", {.display = display});
    EXPECT_EQ(player.game().global.f_x, f_x) << display.width;
    EXPECT_EQ(player.game().room_number(), logo_room) << display.width;
  }
}

TEST(StartUp, EarlyEventsAreDeliveredInOrder) {
  Player player;
  // This matcher ignores order, so the first event is checked separately below.
  EXPECT_THAT(player.services().events,
              testing::IsSupersetOf({"Total times played: 1", "Days since last play: 0", "f_x: 0", "fs: 60"}));
  EXPECT_EQ(player.services().events.at(0), "Total times played: 1");
}

}  // namespace
}  // namespace pemma
