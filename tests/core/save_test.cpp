/*
 * Plays whole launches of the game on saves that are sound, out of range, cut short or unreadable,
 * and checks what is read back, what is stored and when. Player and Driver take a save, run the
 * game to a given room, and leave its record and storage open to inspection. A save found damaged
 * is copied under a numbered .damaged name, and take_kept_copy() then hands that name out once.
 * Tests that need a second launch keep the save in a TemporaryFolder, so that the next launch
 * finds what the last one left. The last test counts a new game's stock.
 */
#include "core/save.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <set>

#include "core/record/save_keys.h"
#include "economy/stock.h"
#include "platform/file_storage.h"
#include "support/player.h"
#include "support/temporary_folder.h"

namespace pemma {
namespace {

// save_keys::all() passes stored fields to a callback with their section, key and range. The first
// pass fills a record with the highest values, and the second compares what a new launch reads
// from that save's text, so a key that is written but not read back shows as a field that is not
// at its high.
TEST(SaveFile, EveryKeyIsItsOwnAndComesBackAfterARestart) {
  Player first;
  Record written = first.record();
  std::set<std::string> names;
  // insert() reports false for a section and key seen before, which would mean two fields
  // overwriting each other in the save. The high passes through int on its way to the field's own
  // type, so the comparison after the restart needs highs that are whole numbers.
  const auto set_high = [&](const SaveName& section, const SaveName& key, auto& field, SaveRange range) {
    EXPECT_TRUE(names.insert(section.text() + "/" + key.text()).second) << key.text();
    field = static_cast<std::remove_reference_t<decltype(field)>>(static_cast<int>(range.high));
  };
  save_keys::all(set_high, written);
  first.record() = written;
  save_now(first.game(), first.record());

  // The second game shares nothing with the first but the text of its save, so a value can't come
  // back merely because it was still in memory.
  Driver second({.save = first.game().save.text()});
  load_record(second.game());
  const auto same = [&](const SaveName& section, const SaveName& key, const auto& field, SaveRange range) {
    // These keys don't come back as the high that was written, so they are left out of the
    // comparison.
    const bool is_a_slots_own_index =
        section.text() == "prop7" || key.text().starts_with("pee3") || key.text().starts_with("poop3");
    // An inventory count may come back as 1 instead of its high, as the talking doll's does in the
    // clamping test below. A count that is neither 1 nor the high still fails.
    const bool always_one = key.base == "inventory" && static_cast<double>(field) == 1;
    if (is_a_slots_own_index || always_one) return;
    EXPECT_EQ(static_cast<double>(field), range.high) << section.text() << "/" << key.text();
  };
  save_keys::all(same, second.game().record);
}

// Pins the exact text of the keys, since a renamed key would leave the value in a player's
// existing save unread. Indexes are appended straight to the base name: slot 11 of dirt_pos2 is
// dirt_pos211, row 7 and column 7 of dish_dirt are dish_dirt77, and slot 5 of poop2 is poop25. One
// reward is spread over several sections under the same key, its room in prop2 and its y in prop4.
TEST(SaveFile, KeepsItsOddKeyNames) {
  Player player;
  Record& record = player.record();
  record._stars = 245;
  record._dirt_position[11].scale = 0.625;
  record.dish_dirt[7][7] = 1;
  record._reward_prop[19] = {.used = 1, .kind = Record::reward_heart, .room = 39, .y = 601.5};
  record.fridge_sprite_index = 559;
  record.stock(Item::spider).owned = 1;
  record._can_play = false;
  record.stock(Item::fish).unlocked = false;  // as a new player's, also on a touch laptop
  // The full save runs while the fish is still locked and slot 5 is not yet filled, so the values
  // that status_food2 and poop25 show below must have been stored after it, by the narrower saves.
  sc_force_save(player.game());
  unlock_item(player.game(), Item::fish);
  record._poop[5] = {.x = 12, .y = 34, .room = 17, .cell = 5};
  save_now(player.game(), record._poop[5]);
  player.wait(1);

  player.run(R"(expect currency stars 245
                expect stats_pemma dirt_pos211 0.625
                expect stats dish_dirt77 1
                expect prop1 reward19 159
                expect prop2 reward19 39
                expect prop4 reward19 601.5
                expect stats fridge_sprite_index 559
                expect shop_toys inventory16 1
                expect stats game_energy 0
                expect stats status_food2 1
                expect cat poop25 17)");
  // NaN marks a key that is not in the save. Storing slot 5 must not write an entry for its
  // untouched neighbour, slot 4.
  EXPECT_TRUE(std::isnan(player.saved("cat", "poop24")));
  EXPECT_TRUE(std::isnan(player.saved("scores", "game0"))) << "the full save leaves the scores alone";
}

// Two repairs are checked. A number beyond a range moves to its nearest end: dish_number 9 becomes
// 8, level 0 becomes 1, and 1000 portions of rice become 99. A value that picks one thing out of
// several has no nearest end, so kitchen_food 12 and fridge_sprite_index 7 become -1, for none,
// and hour 24 becomes 12, not 23.
TEST(SaveFile, ImpossibleValuesAreClampedOrTakenAsNone) {
  Player player(R"(set stats kitchen_food 12
                   set stats fridge_sprite_index 7
                   set stats dish_number 9
                   set stats dirt_number -4
                   set stats_pemma level 0
                   set stats_pemma mood2 1e300
                   set stats_cat cat_room 60
                   set currency stars -5
                   set shop_food inventory3 1000
                   set shop_toys inventory0 0
                   set time hour 24)");
  const Record& record = player.record();
  EXPECT_EQ(record.kitchen_food, -1);
  EXPECT_EQ(record.fridge_sprite_index, -1);
  EXPECT_EQ(record.dish_number, 8);
  EXPECT_EQ(record.dirt_number, 0);
  EXPECT_EQ(record._pemma_level, 1);
  EXPECT_EQ(record._mood[need_hunger].level, 1);
  // Room 60 may be replaced by whichever room the game likes, as long as it is one of the house's.
  EXPECT_TRUE(is_house(room_of(record._cat_room).value()));
  EXPECT_EQ(record._stars, 0);
  EXPECT_EQ(record.stock(Item::rice).owned, 99);
  EXPECT_EQ(record.stock(Item::talking_doll).owned, 1);
  EXPECT_EQ(record.time_hour, 12);
}

// The same progress is loaded with the tutorial finished and unfinished. Finished, the launch adds
// one to the stored 7 and saves 8. Unfinished, the record starts over, so that launch is saved as
// the first, while the notification count of 2 outlives the wipe.
TEST(SaveFile, IsWipedOnlyWhileTheTutorialIsUnfinished) {
  const std::string progress = "set currency stars 500\nset stats times_played 7\nset notification times 2\n";
  Player finished(progress);
  EXPECT_EQ(finished.record()._stars, 500);
  EXPECT_EQ(finished.saved("stats", "times_played"), 8);

  Player unfinished(progress + "set tutorial gave_energy 0");
  EXPECT_EQ(unfinished.record()._stars, 0);
  EXPECT_FALSE(unfinished.record()._tutorial_kitchen);
  EXPECT_EQ(unfinished.saved("stats", "times_played"), 1);
  EXPECT_EQ(unfinished.saved("notification", "times"), 2);
}

TEST(SaveFile, OneThatCannotBeReadIsKeptAsItWasAndToldOfOnce) {
  Player played(Room::living);
  played.quit();
  const std::string whole = played.stored_save().text();
  const std::size_t half = whole.size() / 2;
  // The two bytes are the byte order mark of little-endian UTF-16, and the loop puts a zero byte
  // after each letter to match.
  std::string utf16 = "\xFF\xFE";
  for (const char letter : whole) utf16 += {letter, '\0'};
  // The fixed seed gives the same noise in each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string noise(4000, ' ');
  for (char& byte : noise) byte = static_cast<char>(random());

  // The first entry names std::pair because the list's type is deduced from it; the bare braces
  // after it could not supply one. The cut at a line's end leaves nothing but complete lines, so a
  // half-written line can't be what gives it away.
  for (const auto& [damaged, what] : {std::pair{noise, "random bytes"},
                                      {whole.substr(0, half), "cut in half"},
                                      {whole.substr(0, whole.find('\n', half) + 1), "cut at a line's end"},
                                      {whole.substr(0, whole.find("[tutorial]")), "cut before the tutorial"},
                                      {utf16, "written as UTF-16"}}) {
    SCOPED_TRACE(what);
    Driver driver({.save = damaged});
    driver.run("until room 2");
    // Compared inside EXPECT_TRUE, which sees only the bool, so a failure doesn't print the
    // damaged bytes.
    EXPECT_TRUE(driver.storage().read("pmzl.ini.damaged-1") == damaged) << "not kept as it was";
    EXPECT_EQ(driver.game().save.take_kept_copy(), "pmzl.ini.damaged-1");
    // Taking the name also clears it, so the second call finds nothing and the player is told
    // once.
    EXPECT_EQ(driver.game().save.take_kept_copy(), std::nullopt);
    EXPECT_FALSE(driver.game().tutorial_finished()) << "a new game has begun";
  }
  // The counterpart: the undamaged save that the others were made from must leave no copy and
  // nothing to tell.
  Driver again({.save = whole});
  again.run("until room 2");
  EXPECT_EQ(again.game().save.take_kept_copy(), std::nullopt);
  EXPECT_EQ(again.storage().read("pmzl.ini.damaged-1"), std::nullopt);
}

/// A save as the game stores it, with her progress in it.
std::string stored_progress() {
  // Later tests look for the text stars=1000 in this save and replace it, so the amount here and
  // their search text must change together.
  Player played(Room::living, "set currency stars 1000");
  played.quit();
  return played.storage().read(save_file_name).value();
}

/// Launches the game on the save, in a folder on disk or else in memory, as far as the first store, by when the save
/// has been read.
struct Launch {
  // Without a save, the launch reads what the home folder already holds, which is how the tests
  // below start the game a second time.
  explicit Launch(const std::string& home, const std::string& save = {}) : driver({.home = home, .save = save}) {
    driver.run("until room 1\nwait 1");
  }
  std::optional<std::string> kept(int number) {
    return driver.storage().read(fmt::format("{}.damaged-{}", save_file_name, number));
  }
  Driver driver;
};

TEST(SaveFile, OneCutAnywhereInItsLastSectionIsKeptAsItWasAndToldOf) {
  const std::string whole = stored_progress();
  const std::size_t last_section = whole.find("\n[tutorial]\n") + 1;
  // The search starts one character before the closing newline, which would otherwise be the one
  // found, and so gives the start of the last line.
  const std::size_t last_line = whole.rfind('\n', whole.size() - 2) + 1;
  ASSERT_LT(last_section, last_line);
  // Each line of the section cut in its key, right after its sign and at its end: each cut keeps a different part of
  // what tells that the tutorial was finished.
  std::vector<std::size_t> cuts;
  // For a line gave_energy=1 that starts at offset p, the cuts fall at p+1, p+12 and p+14. The
  // section's heading has no equals sign, so its second and third cuts coincide, which only
  // repeats a case. The cut that would drop exactly the last line is left out.
  for (std::size_t line = last_section; line < last_line; line = whole.find('\n', line) + 1)
    for (const std::size_t cut : {line + 1, whole.find_first_of("=\n", line) + 1, whole.find('\n', line) + 1})
      if (cut < last_line) cuts.push_back(cut);
  int begun_afresh = 0;
  for (const std::size_t cut : cuts) {
    // Shows the part of the line that the cut leaves. A cut at a line's end leaves none, which is
    // why the assertion below adds the offset.
    SCOPED_TRACE(whole.substr(whole.rfind('\n', cut - 1) + 1, cut - whole.rfind('\n', cut - 1) - 1));
    // On disk once: it is the same store in memory, and quicker.
    const TemporaryFolder home;
    Launch launch(cut == cuts.front() ? home.path() : "", whole.substr(0, cut));
    ASSERT_EQ(launch.kept(1), whole.substr(0, cut)) << cut;
    ASSERT_EQ(launch.driver.game().save.take_kept_copy(), "pmzl.ini.damaged-1");
    begun_afresh += !launch.driver.game().tutorial_finished();
  }
  // Together the two checks prove that the cuts fall on both sides of the flag: some launches must
  // lose it and begin afresh, and others must still read it although the save is reported as
  // damaged.
  EXPECT_GT(begun_afresh, 0) << "every cut kept what tells that the tutorial was finished";
  EXPECT_LT(begun_afresh, cuts.size()) << "no cut kept what tells that the tutorial was finished";

  // Nor is one whole, from before stores ended so, taken for one cut short.
  const TemporaryFolder home;
  Launch older(home.path(), engine::Ini(whole).text());
  EXPECT_EQ(older.driver.game().record._stars, 1000);
  EXPECT_EQ(older.kept(1), std::nullopt);
  EXPECT_EQ(older.driver.game().save.take_kept_copy(), std::nullopt);
}

// Unlike the cut saves above, these are complete, so the game plays on from them: the tutorial
// stays finished and the bad value alone is repaired. The copy preserves what the repair
// overwrites.
TEST(SaveFile, OneHoldingWhatTheGameNeverWritesIsKeptAsItWasToldOfOnceAndReadAsEver) {
  const std::string whole = stored_progress();
  const std::size_t coins = whole.find("stars=1000\n");
  ASSERT_NE(coins, std::string::npos);
  // Works on a fresh copy of the save each time, so the offset in coins stays valid and the cases
  // differ from the whole save in this line alone.
  const auto with_coins = [&](std::string_view line) {
    return std::string(whole).replace(coins, std::string_view("stars=1000\n").size(), line);
  };
  const std::size_t tutorial = whole.find("[tutorial]");
  // The last case adds a scores section. Had the save one already, that case would test a repeated
  // section instead.
  ASSERT_EQ(whole.find("[scores]"), std::string::npos);
  // The coins are what must be read. 1e400 is beyond what a double can hold and counts as 0, while
  // 9223372036854775808, one more than a signed 64-bit integer holds, is a valid number and is cut
  // to the cap of 1,000,000,000. Of a repeated key or section the later one wins, so 1000 followed
  // by 5 reads as 5.
  const struct {
    std::string save;
    int coins;
    std::string_view what;
  } cases[]{
      {with_coins("stars=abc\n"), 0, "no number"},
      {with_coins("stars=-500\n"), 0, "fewer than none"},
      {with_coins("stars=1e400\n"), 0, "too large to be a number"},
      {with_coins("stars=9223372036854775808\n"), 1'000'000'000, "more than can be had"},
      {with_coins("stars=1000\nstars=5\n"), 5, "a key twice"},
      {std::string(whole).insert(tutorial, "[currency]\nstars=7\n\n"), 7, "a section twice"},
      {std::string(whole).insert(tutorial, "[scores]\ngame1=abc\n\n"), 1000, "a key only stored as it changes"},
  };
  for (const auto& [save, coins_read, what] : cases) {
    SCOPED_TRACE(what);
    const TemporaryFolder home;
    {
      // The braces end the first launch before the next one opens the same folder.
      Launch first(home.path(), save);
      EXPECT_EQ(first.kept(1), save) << "not kept as it was";
      EXPECT_EQ(first.driver.game().save.take_kept_copy(), "pmzl.ini.damaged-1");
      EXPECT_EQ(first.driver.game().save.take_kept_copy(), std::nullopt);
      EXPECT_EQ(first.driver.game().record._stars, coins_read);
      EXPECT_TRUE(first.driver.game().tutorial_finished());
    }
    // This launch is given no save and reads what the first one stored. That must already be the
    // repaired form, or it would be kept and told of a second time.
    Launch next(home.path());
    EXPECT_EQ(next.driver.game().save.take_kept_copy(), std::nullopt) << "told of again";
    EXPECT_EQ(next.kept(2), std::nullopt);
    EXPECT_EQ(next.driver.game().record._stars, coins_read);
  }
}

// Separates keeping a copy from telling the player. A new game's save is dropped without either,
// progress whose flag is merely absent is kept silently, and a flag with an unreadable value is
// both kept and told of.
TEST(SaveFile, TheWipeOfAnUnfinishedTutorialKeepsACopyOfMoreThanANewGames) {
  const TemporaryFolder new_game;
  // The temporary Launch is gone at the end of this statement, so the file is read back after the
  // game has let go of it.
  Launch(new_game.path()).driver.run("wait 100");
  const std::string unfinished = platform::FileStorage(new_game.path()).read(save_file_name).value();
  ASSERT_EQ(engine::Ini(unfinished).read("tutorial", "gave_energy", 0), 0);

  const std::string progress = stored_progress();
  const std::size_t finished = progress.find("gave_energy=1");
  ASSERT_NE(finished, std::string::npos);
  const struct {
    std::string save;
    bool kept;
    bool told;
    std::string_view what;
  } cases[]{
      {unfinished, false, false, "a new game's"},
      {std::string(progress).replace(finished, 13, "gave_enerfy=1"), true, false, "progress, with the flag lost"},
      {std::string(progress).replace(finished, 13, "gave_energy=a"), true, true, "progress, with the flag damaged"},
  };
  for (const auto& [save, kept, told, what] : cases) {
    SCOPED_TRACE(what);
    const TemporaryFolder home;
    Launch launch(home.path(), save);
    EXPECT_FALSE(launch.driver.game().tutorial_finished()) << "begun afresh";
    EXPECT_EQ(launch.kept(1), kept ? std::optional(save) : std::nullopt);
    EXPECT_EQ(launch.driver.game().save.take_kept_copy().has_value(), told);
  }
}

TEST(SaveFile, OneKeptAsideIsKeptOnceThoughItCannotBeReplaced) {
  const std::string progress = stored_progress();
  const std::size_t finished = progress.find("gave_energy=1");
  ASSERT_NE(finished, std::string::npos);
  const struct {
    std::string save;
    bool told;
    std::string_view what;
  } cases[]{
      {std::string(progress).replace(finished, 13, "gave_enerfy=1"), false, "wiped, with the flag lost"},
      {std::string(progress).replace(progress.find("stars=1000"), 10, "stars=abc"), true, "damaged"},
  };
  for (const auto& [save, told, what] : cases) {
    SCOPED_TRACE(what);
    const TemporaryFolder home;
    platform::FileStorage disk(home.path());
    // The save has to be written before the folder below is made, because that folder makes later
    // writes of it fail.
    ASSERT_TRUE(disk.write(save_file_name, save));
    // A folder where the new save is written first: the copy is stored, the save itself never.
    std::filesystem::create_directory(disk.path_of(save_file_name) + ".new");
    // Each launch meets the same unreplaced save. It must recognise the copy it already has
    // instead of adding a second, yet a damaged save is told of at each launch, since each starts
    // with nothing taken.
    for (int launch_number = 1; launch_number <= 3; ++launch_number) {
      Launch launch(home.path());
      EXPECT_EQ(launch.kept(1), save);
      EXPECT_EQ(launch.kept(2), std::nullopt) << "kept again at launch " << launch_number;
      EXPECT_EQ(launch.driver.game().save.take_kept_copy(),
                told ? std::optional<std::string>("pmzl.ini.damaged-1") : std::nullopt);
    }
    EXPECT_EQ(disk.read(save_file_name), save) << "not left as it was";
  }
}

/// The save as it is on the disk, read as the next launch would read it after a kill.
double on_disk(const std::string& home, std::string_view section, std::string_view key) {
  platform::FileStorage disk(home);
  // A missing file or key gives NaN, which equals nothing, so a check for equality fails on it and
  // a check for difference passes.
  return engine::Ini(disk.read(save_file_name).value_or("")).read(section, key, NAN);
}

TEST(SaveFile, WhatIsShownIsStoredEachTimeSheGoesToTheBackground) {
  const TemporaryFolder home;
  Player player(Room::living, {}, {.home = home.path()});
  // Two rounds show that the store is not limited to the first time. The coins add up, so the
  // second round must find 16 more than at the start.
  for (const int coins : {7, 9}) {
    // As a payout that the next full save would keep.
    player.record()._stars += coins;
    player.wait(5);
    // Guards the check that follows: had the coins already been stored in these five frames, going
    // to the background would prove nothing.
    ASSERT_NE(on_disk(home.path(), "currency", "stars"), player.record()._stars);
    player.run("background on");
    EXPECT_EQ(on_disk(home.path(), "currency", "stars"), player.record()._stars) << coins;
    player.run("wait 5\nbackground off\nwait 5");
  }
}

TEST(SaveFile, IsStoredWholeAtOnceWhenThePlatformAsksButNotBeforeItIsRead) {
  const TemporaryFolder home;
  Driver driver({.home = home.path(), .save = "[currency]\nstars=40\n[tutorial]\ngave_energy=1\n"});
  // Nothing has been loaded yet, so the record doesn't hold the 40 coins, and storing it now would
  // lose them. The request must leave the file alone.
  store_whole_game(driver.game());
  EXPECT_EQ(on_disk(home.path(), "currency", "stars"), 40) << "written over before it was read";

  driver.run("until room 2");
  driver.game().record._stars = 45;
  // No frame runs between this call and the reading of the file, so the store has to be complete
  // when it returns.
  store_whole_game(driver.game());
  EXPECT_EQ(on_disk(home.path(), "currency", "stars"), 45);
}

TEST(Catalog, ANewGameHasItsStartingStock) {
  Player player;
  int unlocked = 0;
  int in_stock = 0;
  // Also checks that an item's tab and index lead back to that same item, which the saved keys and
  // the lists rely on to name one.
  for (const Item item : all_items()) {
    EXPECT_EQ(item_at(tab_of(item), index_of(item)), item);
    unlocked += is_unlocked(player.game(), item);
    in_stock += owned(player.game(), item);
  }
  const bool laptop = player.record()._demo2in1;  // which unlocks and stocks most things
  // The counts cover the whole catalogue, so adding an item or changing what a new game starts
  // with changes them.
  EXPECT_EQ(unlocked, laptop ? 87 : 17);
  EXPECT_EQ(in_stock, laptop ? 57 : 25);
  EXPECT_EQ(info(item_at(Tab::clothes, 14)).name, "Everyday Hairstyle");
}

}  // namespace
}  // namespace pemma
