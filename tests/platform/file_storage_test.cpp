#include "platform/file_storage.h"

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "engine/storage/ini_file.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

const FileCalls system;

const auto failing = [](auto...) {
  errno = ENOSPC;
  return -1;
};

TEST(FileStorage, AStoreThatFailsAtAnyStepLeavesTheOldFileAndNoOther) {
  const auto fills_up = [](int file, const void* bytes, std::size_t count) {
    return count > 4 ? system.write(file, bytes, 2) : failing();
  };
  const std::map<std::string, FileCalls> faults{
      {"create", {.create = failing}},
      {"write", {.write = fills_up}},
      {"sync", {.sync = failing}},
      {"close", {.close = [](int file) { return system.close(file) + failing(); }}},
      {"replace", {.replace = failing}}};
  for (const auto& [step, calls] : faults) {
    SCOPED_TRACE(step);
    const TemporaryFolder home;
    ASSERT_TRUE(FileStorage(home.path()).write("save", "old"));
    FileStorage storage(home.path(), calls);
    EXPECT_FALSE(storage.write("save", "the new file"));
    EXPECT_EQ(storage.read("save"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(engine::file_path(home.path())), {}), 1);
  }
}

TEST(FileStorage, TheNewFileIsWholeAndOnDiskBeforeItTakesTheName) {
  const TemporaryFolder home;
  const std::string folder = home.path() + "/not/there/yet";
  std::vector<std::optional<std::string>> seen_at_syncs;
  const auto seen = [&] { seen_at_syncs.push_back(FileStorage(folder).read("save")); };
  FileStorage storage(folder,
                      {.write = [](int file, const void* bytes, std::size_t) { return system.write(file, bytes, 1); },
                       .sync =
                           [&](int file) {
                             seen();
                             return system.sync(file);
                           },
                       .sync_folder =
                           [&](const fs::path& synced) {
                             seen();
                             system.sync_folder(synced);
                           }});
  EXPECT_TRUE(storage.write("save", "new"));
  EXPECT_EQ(seen_at_syncs, (std::vector<std::optional<std::string>>{std::nullopt, "new"}));
}

TEST(FileStorage, ReplacesTheOldFileInAFolderNamedInAnyLanguage) {
  const TemporaryFolder home;
  const std::string folder = home.path() + "/Zoë/Émilie";
  FileStorage storage(folder);
  ASSERT_TRUE(storage.write("save", "old"));
  ASSERT_TRUE(storage.write("save", "new"));
  EXPECT_EQ(FileStorage(folder).read("save"), "new");
  EXPECT_EQ(engine::utf8_of(fs::directory_iterator(engine::file_path(home.path()))->path().filename()), "Zoë");
  EXPECT_EQ(engine::file_bytes(storage.path_of("save")), "new");
  storage.remove("save");
  EXPECT_EQ(storage.read("save"), std::nullopt);
}

TEST(FileStorage, ASaveThatCannotBeReadIsNotTakenForAMissingOne) {
  const TemporaryFolder home;
  FileStorage storage(home.path());
  fs::create_directory(engine::file_path(storage.path_of("folder")));
  EXPECT_THROW(engine::IniFile(storage, "folder"), std::runtime_error);
#ifndef _WIN32  // a link there needs rights that a user seldom has
  fs::create_symlink("loop", storage.path_of("loop"));
  EXPECT_THROW(engine::IniFile(storage, "loop"), std::runtime_error);
#endif
}

}  // namespace
}  // namespace platform
