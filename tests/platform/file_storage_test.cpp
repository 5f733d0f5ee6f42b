/*
 * Runs FileStorage in real temporary folders and checks what is on disk after a store that
 * succeeds, fails halfway or finds something strange in its way. Faults are injected through a
 * FileCalls table: a test replaces one or more entries with lambdas and the entries it leaves out
 * keep their defaults. Several tests put engine::IniFile on top of the storage, since that is
 * where a save taken for missing or damaged would cost the player data. Cases built on pipes,
 * devices and most links are compiled only outside Windows.
 */
#include "platform/file_storage.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <array>
#include <fstream>

#include "engine/storage/files.h"
#include "engine/storage/ini_file.h"
#include "support/links.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Holds the default calls, to which the fakes below forward whatever part of a step should really
// happen.
const FileCalls system;

// Takes any arguments, so one lambda fits entries of different signatures. It fails as a system
// call does on a full disk: errno is set and -1 returned.
const auto failing = [](auto...) {
  errno = ENOSPC;
  return -1;
};

// Only one step is broken in each round, so the store gets as far as that step with real files
// before it has to clean up.
TEST(FileStorage, AStoreThatFailsAtAnyStepLeavesTheOldFileAndNoOther) {
  // Writes two bytes at a time until four or fewer are left, then fails. With the 12 bytes of "the
  // new file", a caller that goes on after each short write asks for 12, 10, 8 and 6, and is
  // refused at 4 with 8 bytes already on disk.
  const auto fills_up = [](int file, const void* bytes, std::size_t count) {
    return count > 4 ? system.write(file, bytes, 2) : failing();
  };
  // The close entry really closes the file, so no handle leaks, and then turns the 0 of success
  // into -1.
  const std::map<std::string, FileCalls> faults{
      {"create", {.create = failing}},
      {"write", {.write = fills_up}},
      {"sync", {.sync = failing}},
      {"close", {.close = [](int file) { return system.close(file) + failing(); }}},
      {"replace", {.replace = failing}}};
  for (const auto& [step, calls] : faults) {
    SCOPED_TRACE(step);
    const TemporaryFolder home;
    // The old file is stored by a separate object with the default calls, so the fault meets only
    // the second write.
    ASSERT_TRUE(FileStorage(home.path()).write("save", "old"));
    FileStorage storage(home.path(), calls);
    EXPECT_FALSE(storage.write("save", "the new file"));
    EXPECT_EQ(storage.read("save"), "old");
    // One entry is the save itself; a draft left behind would make two.
    EXPECT_EQ(std::distance(fs::directory_iterator(engine::file_path(home.path())), {}), 1);
  }
}

TEST(FileStorage, TheNewFileIsWholeAndOnDiskBeforeItTakesTheName) {
  const TemporaryFolder home;
  const std::string folder = home.path() + "/not/there/yet";
  std::vector<std::optional<std::string>> seen_at_syncs;
  // Reads through a second storage with default calls, and so sees what the public name holds at
  // that very moment.
  const auto seen = [&] { seen_at_syncs.push_back(FileStorage(folder).read("save")); };
  // Each write puts down one byte whatever was asked for, so a store that took a short write for a
  // whole one would leave "n".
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
  // The file is synced while the name is still free, and the folder once the name leads to the
  // whole text. The other order could leave a name on disk whose bytes were never written. Two
  // entries also mean that neither sync ran twice.
  EXPECT_EQ(seen_at_syncs, (std::vector<std::optional<std::string>>{std::nullopt, "new"}));
}

TEST(FileStorage, ReplacesTheOldFileInAFolderNamedInAnyLanguage) {
  const TemporaryFolder home;
  const std::string folder = home.path() + "/Zoë/Émilie";
  FileStorage storage(folder);
  ASSERT_TRUE(storage.write("save", "old"));
  ASSERT_TRUE(storage.write("save", "new"));
  EXPECT_EQ(FileStorage(folder).read("save"), "new");
  // The top folder is the only entry under home, so its name shows whether the UTF-8 text survived
  // the way to the file system and back.
  EXPECT_EQ(engine::utf8_of(fs::directory_iterator(engine::file_path(home.path()))->path().filename()), "Zoë");
  EXPECT_EQ(engine::file_bytes(storage.path_of("save")), "new");
  storage.remove("save");
  EXPECT_EQ(storage.read("save"), std::nullopt);
}

// Were such a save taken for missing, the game would start afresh and its next store could replace
// the player's data. Hence the exception.
TEST(FileStorage, ASaveThatCannotBeReadIsNotTakenForAMissingOne) {
  const TemporaryFolder home;
  FileStorage storage(home.path());
  fs::create_directory(engine::file_path(storage.path_of("folder")));
  EXPECT_THROW(engine::IniFile(storage, "folder"), std::runtime_error);
#ifndef _WIN32  // a link there needs rights that a user seldom has
  // The link names itself, so following it ends in an error other than "no such file".
  fs::create_symlink("loop", storage.path_of("loop"));
  EXPECT_THROW(engine::IniFile(storage, "loop"), std::runtime_error);
#endif
}

#ifndef _WIN32  // a link there needs rights that a user seldom has
/// A save may be a link into a folder kept elsewhere, such as one that is synced: it is stored there, and stays a link.
TEST(FileStorage, ASaveThatIsALinkIsStoredInTheFileItNames) {
  // The absolute case makes no use of its target, because its path depends on the temporary folder
  // made inside the loop.
  const struct {
    std::string_view target;
    std::string_view what;
  } links[]{{"elsewhere/save.ini", "relative"}, {"", "absolute"}, {"elsewhere/chained", "through a second link"}};
  for (const auto& [target, what] : links) {
    SCOPED_TRACE(what);
    const TemporaryFolder home;
    const std::string elsewhere = home.path() + "/elsewhere";
    fs::create_directories(elsewhere);
    // The storage's folder has to exist by the time the link is made below, before any write, or
    // create_symlink would throw.
    FileStorage storage(home.path() + "/game");
    const std::string save = storage.path_of("save");
    if (what == "absolute")
      fs::create_symlink(elsewhere + "/save.ini", save);
    else
      fs::create_symlink("../" + std::string(target), save);
    // A relative target counts from the folder of the link that holds it: game/save leads to
    // elsewhere/chained, and that to elsewhere/save.ini.
    if (what == "through a second link") fs::create_symlink("save.ini", elsewhere + "/chained");

    EXPECT_EQ(storage.read("save"), std::nullopt) << "the file it names is not there yet";
    // The first store creates the file at the end of the link and the second replaces it. Renaming
    // a draft onto the link itself would turn the link into a plain file.
    for (const std::string bytes : {"first", "second"}) {
      ASSERT_TRUE(storage.write("save", bytes));
      EXPECT_TRUE(fs::is_symlink(save));
      EXPECT_EQ(engine::file_bytes(elsewhere + "/save.ini"), bytes);
      EXPECT_EQ(storage.read("save"), bytes);
    }
    // In the chained case the second link is an entry too, beside save.ini.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), what == "through a second link" ? 2 : 1)
        << "a draft was left";
  }
}
#endif

/// What the game might find where it keeps a file of its own.
void put_in_place(std::string_view kind, const std::string& path) {
#ifndef _WIN32
  if (kind == "pipe") {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return;
  }
  if (kind == "link to a pipe") {
    ASSERT_EQ(::mkfifo((path + "-pipe").c_str(), 0600), 0);
    return fs::create_symlink(path + "-pipe", path);
  }
  if (kind == "link to a device") return fs::create_symlink("/dev/zero", path);
#endif
  ASSERT_EQ(kind, "huge file");
  std::ofstream(path) << "[stats]\n";
  // Grows the file to one byte over the limit without writing the contents. Its start is a proper
  // save, so nothing but the size is wrong.
  fs::resize_file(path, FileStorage::largest_file + 1);
}

#ifdef _WIN32  // where a folder holds no pipe nor device, and a link takes rights that a user seldom has
constexpr std::array strange_files{"huge file"};
#else
constexpr std::array strange_files{"pipe", "link to a pipe", "link to a device", "huge file"};
#endif

/// Enough to tell whether a file was replaced or changed.
std::pair<fs::file_type, std::uintmax_t> look_at(const std::string& path) {
  // Does not follow links, so a link that was replaced by a plain file shows as a change. The size
  // is asked of regular files alone, as file_size reports an error for a pipe.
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
  // The last line is neither a section nor a key with a value, which makes IniFile treat the save
  // as damaged and keep a copy of it.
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
      // Captured around the store alone, so that nothing said while loading is counted.
      testing::internal::CaptureStderr();
      ini.store();
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_EQ(look_at(storage.path_of(beside)), before);
      // With the draft's name taken the store cannot begin, so the old text has to stay and the
      // failure be reported. With only the first copy's name taken, the copy goes to number 2 and
      // the save is stored without the bad line.
      if (beside == "save.new") {
        EXPECT_NE(said, "");
        EXPECT_EQ(storage.read("save"), damaged);
      } else {
        EXPECT_EQ(said, "");
        EXPECT_EQ(storage.read("save.damaged-2"), damaged);
        EXPECT_EQ(engine::Ini(storage.read("save").value()).text(), "[stats]\nstars=4\n");
      }
    }
  }
}

/// Whatever a link in the place of a damaged copy leads to, nothing is written there: the copy is a new file in the
/// folder, under the next number.
TEST(FileStorage, ADamagedCopyIsNeverWrittenThroughALink) {
  const std::string damaged = "[stats]\nstars=3\nnot a line of ours\n";
  for (const bool leads_to_a_file : {false, true}) {
    SCOPED_TRACE(leads_to_a_file ? "link to a file" : "link to nowhere");
    const TemporaryFolder home;
    const fs::path elsewhere = engine::file_path(home.path()) / "elsewhere";
    FileStorage storage(home.path() + "/game");
    ASSERT_TRUE(storage.write("save", damaged));
    const fs::path link = engine::file_path(storage.path_of("save.damaged-1"));
    std::ofstream(elsewhere) << "hers";
    if (!made_link("../elsewhere", link)) GTEST_SKIP() << "no link can be made here";
    // Removed only after the link was made, so both rounds have the same link and differ in its
    // target alone.
    if (!leads_to_a_file) fs::remove(elsewhere);

    engine::IniFile ini(storage, "save");
    ini.write("stats", "stars", 4);
    ini.store();
    // Number 1 counts as taken even when its link leads nowhere. A check that follows links, such
    // as fs::exists, would call that name free.
    EXPECT_EQ(ini.take_kept_copy(), "save.damaged-2");
    EXPECT_EQ(fs::symlink_status(storage.path_of("save.damaged-2")).type(), fs::file_type::regular);
    EXPECT_EQ(storage.read("save.damaged-2"), damaged);
    // In the round without a target there must still be none, since opening a dangling link for
    // writing can create the file it names.
    const std::optional<std::string> there = leads_to_a_file ? std::optional<std::string>("hers") : std::nullopt;
    EXPECT_EQ(engine::file_bytes(engine::utf8_of(elsewhere)), there);
    EXPECT_EQ(engine::file_bytes(engine::utf8_of(link)), there) << "the link was replaced";
#ifndef _WIN32  // where the standard library knows a link for one
    EXPECT_TRUE(fs::is_symlink(link));
#endif
    // Wine cannot remove a folder that holds a link to nowhere.
    std::ofstream(elsewhere) << "hers";
    fs::remove(link);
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
  // The folder is back by now, so this store has nothing more to say; the second search below
  // starts just past the first "removed".
  EXPECT_TRUE(storage.write("save", "newer"));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find(folder + ", had been removed; it was made again"), std::string::npos) << said;
  EXPECT_EQ(said.find("removed", said.find("removed") + 1), std::string::npos) << "said twice";
  EXPECT_EQ(storage.read("save"), "newer");
}

TEST(FileStorage, AFolderThatCannotBeMadeIsNotWritableAndAWritableOneIsLeftClean) {
  const TemporaryFolder home;
  // A plain file stands where a parent folder would be needed, so making the folder fails whatever
  // rights the user has.
  std::ofstream(home.path() + "/file") << "";
  FileStorage nowhere(home.path() + "/file/pemma");
  EXPECT_FALSE(nowhere.writable());
  EXPECT_FALSE(nowhere.write("save", "new"));

  FileStorage storage(home.path() + "/pemma");
  EXPECT_TRUE(storage.writable());
  // Whatever writable() does to find out, it may leave no trial file.
  EXPECT_EQ(std::distance(fs::directory_iterator(home.path() + "/pemma"), {}), 0);
}

}  // namespace
}  // namespace platform
