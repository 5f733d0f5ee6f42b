// Rough treatment. The suite runs a little of each; `PEMMA_SOAK=long ctest -R soak -j 8` runs it at full length.

#ifdef _WIN32
#include <malloc.h>
#include <windows.h>
#else
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/controls/tap_gate.h"
#include "core/pause.h"
#include "core/save.h"
#include "economy/stock.h"
#include "engine/storage/files.h"
#include "flow/transition.h"
#include "platform/sdl/folders.h"
#include "support/driver_process.h"
#include "support/player.h"
#include "support/temporary_folder.h"

namespace pemma {
namespace {

// Used both as the number of shards and as the step between a shard's seeds. The two must agree,
// or seeds would be left out or run twice.
constexpr int shards = 4;

/// Each shard takes its share of the seeds.
class Soak : public testing::TestWithParam<int> {
 protected:
  static std::vector<int> seeds(int short_run, int long_run) {
    std::vector<int> mine;
    // It is enough that the variable is set; its value is not looked at.
    const int count = std::getenv("PEMMA_SOAK") ? long_run : short_run;
    // Seeds count from 1. Of 12 seeds, shard 0 takes 1, 5 and 9, and shard 3 takes 4, 8 and 12.
    for (int seed = GetParam() + 1; seed <= count; seed += shards) mine.push_back(seed);
    return mine;
  }
};
INSTANTIATE_TEST_SUITE_P(Shard, Soak, testing::Range(0, shards));

// Draws from the map upwards, so the rooms numbered below it, such as the start-up's, are never
// asked for.
Room any_room(Random& random) { return Room{random.whole(static_cast<int>(Room::worldmap), room_count - 1)}; }

// All choices come from the one seed, so a failing seed can be run again with the same display and
// pace. The pace 1.0 is listed twice and so comes up twice as often as each other one.
DriverOptions varied_options(int seed, std::string save) {
  Random random(seed);
  return {.save = std::move(save),
          .display = {random.pick({1920, 1440}), 1080},
          .seed = static_cast<std::uint64_t>(seed),
          .dt = random.pick({1.0, 1.0, 1.5, 2.0, 2.7, 3.0, 4.0}),
          .pixels = false};
}

std::string poor_save() {
  Player player("set stats_pemma energy 1");
  player.quit();
  return player.stored_save().text();
}

/// Owns most things, and has played a while with them.
std::string rich_save() {
  Player player("set currency stars 90000\nset stats_pemma level 19\nset stats_pemma energy 30");
  for (const Item item : all_items()) {
    // Items above level 18 stay locked, although the player is at level 19.
    if (info(item).level > 18) continue;
    unlock_item(player.game(), item);
    player.record().stock(item).owned = info(item).consumable() ? 5 : 1;
  }
  player.run("goto 10\nwait 20000\ngoto 22\nmonkey 2000\nquit");
  return player.stored_save().text();
}

// The ASSERTs in the loops leave this function at the first bad entry, but do not stop the test
// that called it.
void expect_sound_books(const Record& record) {
  EXPECT_GE(record._stars, 0);
  EXPECT_GE(record._experience, 0);
  EXPECT_THAT(record._energy_amount, testing::AllOf(testing::Ge(0), testing::Le(Record::_max_energy)));
  for (const auto& stock : record._shop_tab) ASSERT_TRUE(stock.owned >= 0 && stock.owned <= max_owned);
  for (const auto& mood : record._mood) ASSERT_TRUE(at_least(mood.level, 0) && at_most(mood.level, 1));
}

/// Tries one way out after another, as a parent would.
bool finds_the_map(Driver& driver) {
  constexpr std::array ways_out{"tap \"Skip Tutorial\"", "tap \"PLAY!\"",  "tap \"Skip\"", "tap o_gameover_exit",
                                "tap wide 408 51",       "tap o_gui_exit", "tap 20 600"};
  constexpr TapGate closed_by_back_key = TapGate::dialog | TapGate::shop | TapGate::level_up | TapGate::inventory;
  Game& game = driver.game();
  driver.may_quit = false;
  // Gives up after 400 turns, which the caller takes as being stuck.
  for (std::size_t turn = 0; turn < 400; ++turn) {
    driver.until([&] { return game.curtain_idle(); });
    if (game.room() == Room::worldmap && !sc_is_paused(game)) return true;
    try {
      // The back key gets the even turns while something it can close is open. Halving the turn
      // gives each way two turns running, 0 and 1 the first, 2 and 3 the second, so the odd turns
      // alone still go through all seven.
      driver.run(blocked(game, closed_by_back_key) && turn % 2 == 0 ? "key backspace"
                                                                    : ways_out.at(turn / 2 % ways_out.size()));
    } catch (const std::runtime_error&) {
      continue;  // that way is not on the screen
    }
    driver.wait(45);
  }
  return false;
}

TEST_P(Soak, AMonkeyBreaksNothingAndTheMapCanBeReachedAgain) {
  const std::array saves{std::string(), poor_save(), rich_save()};
  for (const int seed : seeds(12, 500)) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // The shards step by 4 and there are 3 saves, so three seeds in a row within a shard meet all
    // three: seeds 1, 5 and 9 take saves 1, 2 and 0.
    const std::string& save = saves.at(seed % saves.size());
    Driver driver(varied_options(seed, save));
    // The inverted seed starts another sequence than the one that chose the options, so the two
    // sets of choices are not tied together.
    Random random(~seed);
    driver.run(random.coin() ? "network on\nads ready\nuntil room 3" : "until room 3");
    for (int bout = 0; bout < 5; ++bout) {
      if (driver.game().tutorial_finished() && finds_the_map(driver)) {
        sc_goto_room(driver.game(), any_room(random));
        driver.until([&] { return driver.game().curtain_idle(); });
      }
      driver.run("monkey 2000");
      expect_sound_books(driver.game().record);
      if (!finds_the_map(driver)) {
        // Throws away the long output so far, so that the failure message holds just what is on
        // the screen now.
        driver.take_output();
        driver.run("list\ntexts");
        FAIL() << "stuck in room " << driver.game().room_number() << "\n" << driver.output();
      }
    }
  }
}

/// What the killed game plays: the start-up, then long play.
constexpr const char* long_play = "until room 2\ngoto 10\nmonkey 10000000\n";

#ifdef _WIN32
/// Here a process cannot be forked: the driver program plays. Its script lies beside the home, in a folder of this
/// shard's own: the shards run side by side, and a script that they shared would now and then be emptied by another's
/// writing it afresh just as this program read it, which would then end by itself with nothing to play.
void play_until_killed(const std::string& home, int seed, std::chrono::milliseconds after) {
  const std::string script = home + "/../kill.play";
  std::ofstream(engine::file_path(script)) << long_play;
  DriverProcess game({"--seed", std::to_string(seed), "--home", home, script});
  ASSERT_TRUE(game.started());
  std::this_thread::sleep_for(after);
  ASSERT_TRUE(game.kill()) << "it ended before it was killed";
}
#else
void play_until_killed(const std::string& home, int seed, std::chrono::milliseconds after) {
  const pid_t child = fork();
  if (child == 0) {
    Driver driver({.home = home, .seed = static_cast<std::uint64_t>(seed), .pixels = false});
    driver.run(long_play);
    // Leaves without the exit handlers and buffers that the child inherited from the test program,
    // which would otherwise run and be written twice.
    _exit(EXIT_SUCCESS);
  }
  std::this_thread::sleep_for(after);
  kill(child, SIGKILL);
  int status = 0;
  // Waits until the child is really gone, so that it no longer writes in the home when the next
  // driver opens it.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended before it was killed";
}
#endif

/// How much of the heap is in use.
std::size_t heap_in_use() {
#ifdef _WIN32
  std::size_t used = 0;
  _HEAPINFO block{};
  // The walk ends with the first result other than _HEAPOK, which includes the normal end of the
  // heap. Free blocks are passed over.
  while (_heapwalk(&block) == _HEAPOK)
    if (block._useflag == _USEDENTRY) used += block._size;
  return used;
#elif defined(__GLIBC__)
  return mallinfo2().uordblks;
#else
  return static_cast<std::size_t>(mallinfo().uordblks);
#endif
}

TEST_P(Soak, AKillAtAnyMomentLeavesAWholeSave) {
  const TemporaryFolder folder;
  const std::string home = folder.path() + "/home";
  const std::string save = rich_save();
  // Each stored value has one equals sign, so a save that was cut short counts fewer.
  const auto keys_in = [](const std::string& text) { return std::ranges::count(text, '='); };
  // This driver lives for the one statement only, so it has let go of the home before the first
  // game to be killed starts there.
  Driver({.home = home, .save = save}).storage().write(save_file_name, save);

  for (const int seed : seeds(12, 1000)) {
    SCOPED_TRACE(seed);
    // From the start-up into long play.
    ASSERT_NO_FATAL_FAILURE(play_until_killed(home, seed, std::chrono::milliseconds(Random(seed).whole(1, 1000))));

    // The home is not reset between seeds, so each game starts from what the last kill and this
    // check have left.
    Driver next({.home = home, .pixels = false});
    ASSERT_GE(keys_in(next.stored_save().text()), keys_in(save)) << "seed " << seed;
    next.run("until room 2");
    ASSERT_TRUE(next.game().tutorial_finished() && next.game().record._pemma_level >= 19) << "seed " << seed;
    ASSERT_EQ(next.game().save.take_kept_copy(), std::nullopt) << "what the game stored was taken for damaged";
  }
}

std::string with_bytes_damaged(std::string save, Random& random) {
  // Up to 200 bytes are overwritten, some perhaps twice. The save must not be empty, or there
  // would be no place to hit.
  for (int hits = random.whole(1, 200); hits > 0; --hits)
    save.at(random.whole(0, static_cast<double>(save.size()) - 1)) = static_cast<char>(random.whole(0, 255));
  if (random.one_in(5)) save.resize(random.whole(0, static_cast<double>(save.size())));
  return save;
}

std::string with_values_damaged(const std::string& save, Random& random) {
  // Drawn once for the whole save, so some saves lose about half of their values and others one in
  // fifty.
  const int rarity = random.pick({2, 10, 50});
  std::istringstream lines(save);
  std::string damaged;
  for (std::string line; std::getline(lines, line); damaged += line + '\n') {
    const std::size_t sign = line.find('=');
    // Skipping a line leaves it as it was: the loop's last part still adds it to the result.
    if (sign == std::string::npos || line.starts_with("gave_energy") || !random.one_in(rarity)) continue;
    // Keeps the key and its equals sign and replaces only the value: stars=90000 may become
    // stars=-1, or stars= with nothing after it.
    line.resize(sign + 1);
    line +=
        random.pick({"-1", "0", "1", "2", "0.5", "5", "7", "13", "17", "159", "540", "-2", "1e9", "-1e300", "nan", ""});
  }
  return damaged;
}

TEST_P(Soak, ADamagedSaveStartsAndPlays) {
  const std::string save = rich_save();
  for (const int seed : seeds(60, 10000)) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Random random(~seed);
    Driver driver(
        varied_options(seed, random.one_in(3) ? with_bytes_damaged(save, random) : with_values_damaged(save, random)));
    driver.wait(10);
    for (const Room room :
         {random.pick({Room::living, Room::kitchen, Room::bathroom, Room::bedroom}), any_room(random)}) {
      sc_goto_room(driver.game(), room);
      driver.until([&] { return driver.game().curtain_idle(); });
      driver.run("monkey 200");
    }
    expect_sound_books(driver.game().record);
  }
}

TEST(LongPlay, TheSameSeedAndScriptGiveTheSameSave) {
  // The save is made once and kept in the lambda, so the plays differ in nothing but the seed.
  const auto played = [save = rich_save()](int seed) {
    Driver driver({.save = save, .seed = static_cast<std::uint64_t>(seed), .pixels = false});
    driver.run("until room 2\ngoto 10\nmonkey 10000\nquit");
    return driver.stored_save().text();
  };
  EXPECT_EQ(played(7), played(7));
  // Without this, the equality above would also hold if the monkey ignored its seed or did
  // nothing.
  EXPECT_NE(played(7), played(8));
}

TEST(LongPlay, MemoryDoesNotGrowOver500RoomChanges) {
  Driver driver({.save = rich_save(), .dt = 4, .pixels = false});
  driver.run("until room 2");
  Random random(1);
  const auto heap_after = [&](int changes) {
    // One change more than asked for: the last leads to the same room each time, so that both
    // measurements are taken with the same things loaded.
    for (int change = 0; change <= changes; ++change) {
      sc_goto_room(driver.game(), change < changes ? any_room(random) : Room::toys);
      driver.until([&] { return driver.game().curtain_idle(); });
      // The recorded output and events grow with play, and would count as memory that the game
      // holds on to.
      driver.take_output();
      driver.services().events.clear();
      driver.services().web_events.clear();
    }
    return heap_in_use();
  };
  // The first 500 changes fill whatever is loaded once and kept. Only growth in the second 500
  // counts, with 25,000 bytes allowed.
  const std::size_t warm = heap_after(500);
  if (warm == 0) GTEST_SKIP() << "the sanitizer has its own heap, and looks for leaks itself";
  EXPECT_LT(heap_after(500), warm + 25'000);
}

}  // namespace
}  // namespace pemma
