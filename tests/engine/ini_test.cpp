#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/storage/ini_file.h"
#include "platform/headless/devices.h"

namespace engine {
namespace {

TEST(Ini, ReadsOnlyFiniteNumbers) {
  const std::vector<std::pair<std::string, std::optional<double>>> cases{{"12", 12},     {" \"1.500000\" \r", 1.5},
                                                                         {"-3e2", -300}, {"+4", 4},
                                                                         {"", {}},       {"nan", {}},
                                                                         {"inf", {}},    {"1e999", {}},
                                                                         {"1,5", {}},    {"7 coins", {}}};
  for (const auto& [text, number] : cases)
    EXPECT_EQ(Ini("\xEF\xBB\xBF[s]\r\nkey =" + text).find("s", "key"), number) << text;
}

TEST(Ini, ValuesAndUnknownKeysComeBackAsTheyWere) {
  Ini ini("[future]\nname=\"a = b\"\n[gone]\nx=1\n");
  ini.write("s", "days", 46085.123456789);
  ini.write("s", "days", std::nan(""));
  ini.write_text("s", "note", " two\n[lines] ");
  ini.erase_section("gone");
  const Ini again(ini.text());
  EXPECT_EQ(again.find("s", "days"), 46085.123456789);
  EXPECT_EQ(again.read_text("s", "note"), " two [lines] ");
  EXPECT_EQ(again.read_text("future", "name"), "a = b");
  EXPECT_FALSE(again.has_section("gone"));
}

TEST(IniFile, ADamagedFileIsCopiedAsideOnceAndItsGoodLinesAreUsed) {
  const std::string damaged = "[a]\nx=1\nrubbish\n[b\nx=2\n\x01\x02=3\n[c]\ny=4";
  platform::MemoryStorage disk;
  disk.files = {{"save", damaged}, {"save.damaged-1", "an earlier one"}};
  IniFile file(disk, "save");
  file.store();
  EXPECT_EQ(disk.writes, 0);
  EXPECT_EQ(file.take_kept_copy(), std::nullopt) << "told of before it is kept";

  std::vector<std::optional<std::string>> told;
  for (const int value : {5, 6}) {
    file.write("c", "y", value);
    file.store();
    told.push_back(file.take_kept_copy());
  }
  EXPECT_THAT(told, testing::ElementsAre("save.damaged-2", std::nullopt));
  using testing::Pair;
  EXPECT_THAT(disk.files, testing::ElementsAre(Pair("save", testing::_), Pair("save.damaged-1", "an earlier one"),
                                               Pair("save.damaged-2", damaged)));
  EXPECT_EQ(Ini(disk.files["save"]).text(), "[a]\nx=1\n\n[b]\nx=2\n\n[c]\ny=6\n");
}

TEST(IniFile, OneCutShortAnywhereIsKeptAside) {
  platform::MemoryStorage disk;
  IniFile stored(disk, "save");
  stored.write("a", "x", 1);
  stored.store();
  const std::string whole = disk.files["save"];
  const std::size_t first_line_end = whole.find('\n');
  for (const std::size_t cut :
       {std::size_t{1}, first_line_end / 2, first_line_end, first_line_end + 1, whole.size() - 2, whole.size()}) {
    const std::string save = whole.substr(0, cut);
    SCOPED_TRACE(save);
    platform::MemoryStorage cut_disk;
    cut_disk.files = {{"save", save}};
    IniFile file(cut_disk, "save");
    file.write("a", "x", 2);
    file.store();
    EXPECT_EQ(cut_disk.files.contains("save.damaged-1"), cut < whole.size());
    EXPECT_EQ(file.take_kept_copy().has_value(), cut < whole.size());
  }
}

/// A save as the game stores it, with its lines ended as other systems' editors end them, or as one editor mixes them,
/// taking each line's end in turn from the list.
TEST(IniFile, ReadsLinesEndedInAnyWayAndKeepsNothingAside) {
  platform::MemoryStorage disk;
  IniFile stored(disk, "save");
  stored.write("currency", "stars", 1234);
  stored.write("stats_pemma", "level", 7);
  stored.store();
  const std::vector<std::vector<std::string_view>> line_ends{{"\r\n"}, {"\r"}, {"\r", "\n", "\r\n", "\r"}};
  for (const auto& ends : line_ends) {
    SCOPED_TRACE(testing::PrintToString(std::vector<std::string>(ends.begin(), ends.end())));
    std::string save;
    std::size_t line = 0;
    for (const char letter : disk.files["save"])
      letter == '\n' ? save.append(ends[line++ % ends.size()]) : save.append(1, letter);
    platform::MemoryStorage edited;
    edited.files = {{"save", save}};
    IniFile file(edited, "save");
    EXPECT_EQ(file.find("currency", "stars"), 1234);
    EXPECT_EQ(file.find("stats_pemma", "level"), 7);
    file.write("currency", "stars", 1235);
    file.store();
    EXPECT_THAT(edited.files, testing::ElementsAre(testing::Key("save"))) << "a whole save was kept aside";
  }
}

/// Bytes from which not one section is read are no save of the game's: they are kept aside, and told of, as any
/// damaged save is. A file with no bytes, or a whole store of nothing, is no save to keep.
TEST(IniFile, AFileFromWhichNothingIsReadIsDamaged) {
  platform::MemoryStorage empty_store;
  IniFile nothing(empty_store, "save");
  nothing.write("a", "x", 1);
  nothing.erase_section("a");
  nothing.store();
  const std::string stored_empty = empty_store.files["save"];
  const std::vector<std::pair<std::string, bool>> cases{{"; one comment\r; and another\r", true},
                                                        {"   \n\n", true},
                                                        {"\xEF\xBB\xBF", false},
                                                        {"; end\n", true},
                                                        {"", false},
                                                        {stored_empty, false}};
  for (const auto& [save, damaged] : cases) {
    SCOPED_TRACE(testing::PrintToString(save));
    platform::MemoryStorage disk;
    disk.files = {{"save", save}};
    IniFile file(disk, "save");
    file.write("a", "x", 2);
    file.store();
    EXPECT_EQ(disk.files.contains("save.damaged-1"), damaged);
    EXPECT_EQ(file.take_kept_copy().has_value(), damaged);
  }
}

/// However many copies were kept before, each differing from this one, the damaged save is kept under the next number,
/// and her progress is stored.
TEST(IniFile, ADamagedSaveIsKeptAndStoredPastAThousandEarlierCopies) {
  platform::MemoryStorage disk;
  disk.files = {{"save", "rubbish"}};
  for (int number = 1; number <= 1000; ++number)
    disk.files[fmt::format("save.damaged-{}", number)] = fmt::format("rubbish {}", number);
  IniFile file(disk, "save");
  file.write("a", "x", 1);
  file.store();
  EXPECT_FALSE(file.take_failure());
  EXPECT_EQ(file.take_kept_copy(), "save.damaged-1001");
  EXPECT_EQ(disk.files["save.damaged-1001"], "rubbish");
  EXPECT_EQ(Ini(disk.files["save"]).text(), "[a]\nx=1\n");
}

/// A disk on which only the save itself can be read.
struct OnlyTheSaveReadable : platform::MemoryStorage {
  std::optional<std::string> read(std::string_view name) override {
    if (name != "save") throw std::runtime_error("cannot be read");
    return MemoryStorage::read(name);
  }
};

TEST(IniFile, WhereNoDamagedCopyCanBeCheckedTheDamagedFileStaysAndTheStoreFails) {
  OnlyTheSaveReadable disk;
  disk.files = {{"save", "rubbish"}};
  IniFile file(disk, "save");
  file.write("a", "x", 1);
  testing::internal::CaptureStderr();
  file.store();
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(disk.writes, 0);
}

TEST(IniFile, AFailedStoreIsReportedOnceAndTriedAgain) {
  platform::MemoryStorage disk;
  disk.full = true;
  IniFile file(disk, "save");
  file.write("a", "x", 1);
  testing::internal::CaptureStderr();
  file.store();
  file.store();
  EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
  disk.full = false;
  file.store();
  EXPECT_EQ(Ini(disk.files["save"]).text(), "[a]\nx=1\n");
}

/// Frame by frame, whether the disk takes a store, and whether storing is then told to have begun to fail: at the
/// first try, and again after it worked, but not at every frame of a spell.
TEST(IniFile, EachSpellOfFailingStoresIsToldOnceAsItBegins) {
  struct Frame {
    bool full;
    bool told;
    bool ever_stored;
  };
  constexpr Frame frames[] = {{true, true, false},  {true, false, false}, {false, false, true},
                              {false, false, true}, {true, true, true},   {true, false, true},
                              {true, false, true},  {false, false, true}, {true, true, true}};
  platform::MemoryStorage disk;
  IniFile file(disk, "save");
  for (int frame = 0; const auto [full, told, ever_stored] : frames) {
    SCOPED_TRACE(frame++);
    disk.full = full;
    file.write("stats", "frame", frame);
    file.store();
    EXPECT_EQ(file.take_failure(), told);
    EXPECT_FALSE(file.take_failure()) << "told twice";
    EXPECT_EQ(file.ever_stored(), ever_stored);
  }
}

}  // namespace
}  // namespace engine
