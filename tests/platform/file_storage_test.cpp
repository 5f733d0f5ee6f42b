#include "platform/file_storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <fstream>

#include "engine/storage/ini_file.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

const auto failing = [](auto...) {
  errno = ENOSPC;
  return -1;
};

TEST(FileStorage, AStoreThatFailsAtAnyStepLeavesTheOldFileAndNoOther) {
  const auto fills_up = [](int file, const void* bytes, std::size_t count) {
    return count > 4 ? ::write(file, bytes, 2) : failing();
  };
  const std::map<std::string, FileCalls> faults{
      {"create", {.create = failing}},
      {"write", {.write = fills_up}},
      {"sync", {.sync = failing}},
      {"close", {.close = [](int file) { return ::close(file) + failing(); }}},
      {"rename", {.rename = failing}}};
  for (const auto& [step, calls] : faults) {
    SCOPED_TRACE(step);
    const TemporaryFolder home;
    ASSERT_TRUE(FileStorage(home.path()).write("save", "old"));
    FileStorage storage(home.path(), calls);
    EXPECT_FALSE(storage.write("save", "the new file"));
    EXPECT_EQ(storage.read("save"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(home.path()), {}), 1);
  }
}

TEST(FileStorage, TheNewFileIsWholeAndOnDiskBeforeItTakesTheName) {
  const TemporaryFolder home;
  const std::string folder = home.path() + "/not/there/yet";
  std::vector<std::optional<std::string>> seen_at_syncs;
  FileStorage storage(folder,
                      {.write = [](int file, const void* bytes, std::size_t) { return ::write(file, bytes, 1); },
                       .sync =
                           [&](int file) {
                             seen_at_syncs.push_back(FileStorage(folder).read("save"));
                             return ::fsync(file);
                           }});
  EXPECT_TRUE(storage.write("save", "new"));
  EXPECT_EQ(seen_at_syncs, (std::vector<std::optional<std::string>>{std::nullopt, "new"}));
}

TEST(FileStorage, ASaveThatCannotBeReadIsNotTakenForAMissingOne) {
  const TemporaryFolder home;
  FileStorage storage(home.path());
  fs::create_directory(storage.path_of("folder"));
  fs::create_symlink("loop", storage.path_of("loop"));
  EXPECT_THROW(engine::IniFile(storage, "folder"), std::runtime_error);
  EXPECT_THROW(engine::IniFile(storage, "loop"), std::runtime_error);
}

/// What the game might find where it keeps a file of its own.
void put_in_place(std::string_view kind, const std::string& path) {
  if (kind == "pipe") {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  } else if (kind == "link to a pipe") {
    ASSERT_EQ(::mkfifo((path + "-pipe").c_str(), 0600), 0);
    fs::create_symlink(path + "-pipe", path);
  } else if (kind == "link to a device") {
    fs::create_symlink("/dev/zero", path);
  } else {
    std::ofstream(path) << "[stats]\n";
    fs::resize_file(path, FileStorage::largest_file + 1);
  }
}

constexpr std::array strange_files{"pipe", "link to a pipe", "link to a device", "huge file"};

/// Enough to tell whether a file was replaced or changed.
std::pair<fs::file_type, std::uintmax_t> look_at(const std::string& path) {
  const fs::file_type type = fs::symlink_status(path).type();
  return {type, type == fs::file_type::regular ? fs::file_size(path) : 0};
}

TEST(FileStorage, ASaveThatIsNoPlainFileOfASensibleSizeIsUnreadableAndKept) {
  for (const std::string_view kind : strange_files) {
    SCOPED_TRACE(kind);
    const TemporaryFolder home;
    FileStorage storage(home.path());
    const std::string save = storage.path_of("save");
    put_in_place(kind, save);
    const auto before = look_at(save);
    // A careless read waits here for ever for a pipe's writer, or reads the endless device.
    EXPECT_THROW(storage.read("save"), UnreadableFile);
    EXPECT_FALSE(storage.write("save", "new"));
    EXPECT_EQ(look_at(save), before);
    EXPECT_FALSE(fs::exists(save + ".new"));
  }
}

/// A strange draft stops every store, and is said; one in the place of a damaged copy is stepped over.
TEST(FileStorage, AStrangeFileBesideTheSaveIsKeptAndTheSaveIsLostNeither) {
  const std::string damaged = "[stats]\nstars=3\nnot a line of ours\n";
  for (const std::string_view kind : strange_files) {
    for (const std::string beside : {"save.new", "save.damaged-1"}) {
      SCOPED_TRACE(fmt::format("{} as {}", kind, beside));
      const TemporaryFolder home;
      FileStorage storage(home.path());
      ASSERT_TRUE(storage.write("save", damaged));
      put_in_place(kind, storage.path_of(beside));
      const auto before = look_at(storage.path_of(beside));

      engine::IniFile ini(storage, "save");
      ini.write("stats", "stars", 4);
      testing::internal::CaptureStderr();
      ini.store();
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_EQ(look_at(storage.path_of(beside)), before);
      if (beside == "save.new") {
        EXPECT_NE(said, "");
        EXPECT_EQ(storage.read("save"), damaged);
      } else {
        EXPECT_EQ(said, "");
        EXPECT_EQ(storage.read("save.damaged-2"), damaged);
        EXPECT_EQ(storage.read("save"), "[stats]\nstars=4\n");
      }
    }
  }
}

TEST(FileStorage, AFolderRemovedWhilePlayingIsMadeAgainAtTheNextStoreAndSaidSo) {
  const TemporaryFolder home;
  const std::string folder = home.path() + "/pemma";
  FileStorage storage(folder);
  ASSERT_TRUE(storage.write("save", "old"));
  fs::remove_all(folder);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(storage.write("save", "new"));
  EXPECT_TRUE(storage.write("save", "newer"));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find(folder + ", had been removed; it was made again"), std::string::npos) << said;
  EXPECT_EQ(said.find("removed", said.find("removed") + 1), std::string::npos) << "said twice";
  EXPECT_EQ(storage.read("save"), "newer");
}

TEST(FileStorage, AFolderThatCannotBeMadeIsNotWritableAndAWritableOneIsLeftClean) {
  const TemporaryFolder home;
  std::ofstream(home.path() + "/file") << "";
  FileStorage nowhere(home.path() + "/file/pemma");
  EXPECT_FALSE(nowhere.writable());
  EXPECT_FALSE(nowhere.write("save", "new"));

  FileStorage storage(home.path() + "/pemma");
  EXPECT_TRUE(storage.writable());
  EXPECT_EQ(std::distance(fs::directory_iterator(home.path() + "/pemma"), {}), 0);
}

}  // namespace
}  // namespace platform
