#include <gmock/gmock.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "engine/storage/files.h"
#include "platform/file_storage.h"
#include "platform/folder_lock.h"
#include "support/driver_process.h"
#include "support/links.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using State = FolderLock::State;

TEST(FolderLock, IsHeldByOneGameAtATimeAndOnlyOnItsOwnFolder) {
  const TemporaryFolder home;
  const TemporaryFolder another;
  {
    const FolderLock first(home.path());
    EXPECT_EQ(first.state(), State::held);
    EXPECT_EQ(FolderLock(home.path()).state(), State::taken);
    EXPECT_EQ(FolderLock(another.path()).state(), State::held);
  }
  EXPECT_EQ(FolderLock(home.path()).state(), State::held) << "not let go as the first game ended";
  EXPECT_EQ(FolderLock(home.path() + "/no such folder").state(), State::missing);
}

// A game whose folder was not there as it started, and could not be made then, has no lock; once the folder is
// there, it stores only after locking it, and never while another game started since holds it.
TEST(FolderLock, AFolderThatCouldNotBeLockedAtTheStartIsLockedBeforeAStore) {
  const TemporaryFolder home;
  const std::string folder = home.path() + "/made later";
  FolderLock late(folder);
  ASSERT_EQ(late.state(), State::missing);
  EXPECT_TRUE(late.renew()) << "a folder that is not there holds nothing of another game's";
  fs::create_directory(engine::file_path(folder));
  {
    const FolderLock second(folder);
    ASSERT_EQ(second.state(), State::held);
    EXPECT_FALSE(late.renew()) << "stored over the save of a game that holds the folder";
    EXPECT_EQ(late.state(), State::taken);
  }
  const std::string other = home.path() + "/made later too";
  FolderLock alone(other);
  fs::create_directory(engine::file_path(other));
  EXPECT_TRUE(alone.renew());
  EXPECT_EQ(FolderLock(other).state(), State::taken) << "a second game could play on the save it now stores in";
}

#ifndef _WIN32  // there the name of the folder's path stays this game's, and a second game finds it taken
// The folder removed and made again by a second game between the look at the lock before a store and the store's
// first file: the new file goes into the second game's folder, and must not take its save's place.
TEST(FolderLock, AFolderMadeAgainByASecondGameDuringAStoreKeepsTheSecondsSave) {
  const TemporaryFolder home;
  const std::string folder = home.path() + "/pemma-zindle";
  const fs::path on_disk = engine::file_path(folder);
  const std::string seconds = "[currency]\nstars=800\n";
  std::unique_ptr<FolderLock> second;
  FileStorage first_files(folder, {.create = [&](const fs::path& file) {
                            if (!second) {
                              fs::path gone = on_disk;
                              fs::rename(on_disk, gone += "-in-the-wastebasket");
                              fs::create_directory(on_disk);
                              second = std::make_unique<FolderLock>(folder);
                              EXPECT_TRUE(FileStorage(folder).write("pmzl.ini", seconds));
                            }
                            return system_files::create(file);
                          }});
  FolderLock first(folder);
  ASSERT_EQ(first.state(), State::held);
  first_files.hold(first);
  EXPECT_FALSE(first_files.write("pmzl.ini", "[currency]\nstars=1000\n"));
  ASSERT_EQ(second->state(), State::held);
  EXPECT_EQ(FileStorage(folder).read("pmzl.ini"), seconds) << "the first game wrote over the second's save";
}
#endif

/// What a parent's machine may leave where the lock file goes: a folder, a link that leads nowhere or to a file, or
/// a file that is root's since the game was once started with sudo.
const std::map<std::string, std::function<void(const fs::path&)>> in_the_locks_place{
    {"folder", [](const fs::path& lock) { fs::create_directory(lock); }},
    {"file that nobody may open",
     [](const fs::path& lock) {
       std::ofstream(lock) << "";
       fs::permissions(lock, fs::perms::none);
     }},
#ifndef _WIN32  // a link there needs rights that a user seldom has
    {"link to nowhere", [](const fs::path& lock) { fs::create_symlink("nowhere", lock); }},
    {"link to a file",
     [](const fs::path& lock) {
       std::ofstream(lock.parent_path() / "elsewhere") << "";
       fs::create_symlink("elsewhere", lock);
     }},
#endif
};

TEST(FolderLock, NothingThatLiesInTheLockFilesPlaceLetsASecondGamePlay) {
  for (const auto& [kind, put] : in_the_locks_place) {
    SCOPED_TRACE(kind);
    const TemporaryFolder home;
    const fs::path lock = engine::file_path(home.path()) / FolderLock::file_name;
    put(lock);
    const FolderLock first(home.path());
    EXPECT_EQ(first.state(), State::held);
    EXPECT_EQ(FolderLock(home.path()).state(), State::taken);
    std::error_code ignored;
    fs::permissions(lock, fs::perms::owner_all, ignored);
  }
}

/// Two folders whose saves are links to one file, as a save shared by two accounts in a synced folder is: a game on
/// either keeps a game on the other out, whichever starts first. A save that leads to a file of its own, or into its
/// own folder, keeps nobody out.
TEST(FolderLock, TwoFoldersWhoseSavesLeadToOneFileAreNotOpenAtOnce) {
  const struct {
    std::string_view what;
    std::string_view first_save;   ///< what the first folder's save is a link to, or a file where empty
    std::string_view second_save;  ///< and the second's
    bool shared;
  } cases[]{
      {"both lead to a synced folder", "../synced/pmzl.ini", "../synced/pmzl.ini", true},
      {"one leads to the other's", "", "../first/pmzl.ini", true},
      {"through a second link", "../synced/pmzl.ini", "../synced/chained", true},
      {"to files of their own in one folder", "../synced/pmzl.ini", "../synced/another.ini", true},
      {"to their own folders", "pmzl-elsewhere.ini", "pmzl-elsewhere.ini", false},
      {"to two folders", "../synced/pmzl.ini", "../elsewhere/pmzl.ini", false},
  };
  for (const auto& [what, first_save, second_save, shared] : cases) {
    SCOPED_TRACE(what);
    const TemporaryFolder home;
    const fs::path root = engine::file_path(home.path());
    // Wine cannot remove a folder that holds a link to nowhere: each link goes before what it leads to.
    struct Links {
      std::vector<fs::path> made;
      ~Links() {
        for (const fs::path& link : made) fs::remove(link);
      }
    } links;
    for (const char* folder : {"first", "second", "synced", "elsewhere"}) fs::create_directory(root / folder);
    for (const char* file : {"synced/pmzl.ini", "synced/another.ini", "elsewhere/pmzl.ini", "first/pmzl.ini",
                             "first/pmzl-elsewhere.ini", "second/pmzl-elsewhere.ini"})
      std::ofstream(root / file) << "[currency]\nstars=1234\n";
    if (!made_link("pmzl.ini", links.made.emplace_back(root / "synced/chained")))
      GTEST_SKIP() << "no link can be made here";
    const std::pair<std::string_view, std::string_view> saves[]{{"first", first_save}, {"second", second_save}};
    for (const auto& [folder, target] : saves) {
      if (target.empty()) continue;
      fs::remove(root / folder / "pmzl.ini");
      ASSERT_TRUE(made_link(std::string(target), links.made.emplace_back(root / folder / "pmzl.ini")));
    }
    for (const bool first_starts_first : {true, false}) {
      SCOPED_TRACE(first_starts_first ? "the first starts first" : "the second starts first");
      const std::string first = home.path() + (first_starts_first ? "/first" : "/second");
      const std::string second = home.path() + (first_starts_first ? "/second" : "/first");
      const FolderLock playing(first, "pmzl.ini");
      ASSERT_EQ(playing.state(), State::held);
      EXPECT_EQ(FolderLock(second, "pmzl.ini").state(), shared ? State::taken : State::held);
    }
  }
}

/// Two games started at the same instant on folders whose saves lead each into the other's folder: one of them plays,
/// however the two meet.
TEST(FolderLock, OfTwoGamesStartedAtOnceOnSavesThatLeadIntoEachOthersFoldersOnePlays) {
  const TemporaryFolder home;
  const fs::path root = engine::file_path(home.path());
  for (const char* folder : {"first", "second"}) {
    fs::create_directory(root / folder);
    std::ofstream(root / folder / "other.ini") << "[currency]\nstars=1234\n";
  }
  const fs::path links[]{root / "first/pmzl.ini", root / "second/pmzl.ini"};
  if (!made_link("../second/other.ini", links[0])) GTEST_SKIP() << "no link can be made here";
  ASSERT_TRUE(made_link("../first/other.ini", links[1]));
  int neither_played = 0;
  for (int launch = 0; launch < 300; ++launch) {
    std::atomic<int> started = 0;
    std::atomic<int> played = 0;
    const auto game_on = [&](const char* folder) {
      return std::thread([&, folder] {
        ++started;
        while (started < 2) {
        }
        if (FolderLock(home.path() + folder, "pmzl.ini").state() == State::held) ++played;
      });
    };
    std::thread first = game_on("/first");
    std::thread second = game_on("/second");
    first.join();
    second.join();
    if (played == 0) ++neither_played;
  }
  EXPECT_EQ(neither_played, 0) << "times that neither game played";
  // Wine cannot remove a folder that holds a link to nowhere.
  for (const fs::path& link : links) fs::remove(link);
}

#ifndef _WIN32  // where the locks are the system's own on the folder and the lock file
/// A game that has the folder's lock and is about to take the lock file's as a second game starts: the second leaves
/// the lock file alone, and the first gets it, however the two meet.
TEST(FolderLock, AGameStartedAsAnotherTakesItsLocksLeavesThemToIt) {
  const TemporaryFolder home;
  const fs::path folder = engine::file_path(home.path());
  const int on_folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::flock(on_folder, LOCK_EX | LOCK_NB), 0);
  const int on_file = ::open((folder / FolderLock::file_name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  int kept_out = 0;
  for (int launch = 0; launch < 300; ++launch) {
    std::atomic<bool> started = false;
    std::atomic<bool> ended = false;
    std::thread second([&] {
      started = true;
      EXPECT_EQ(FolderLock(home.path()).state(), State::taken);
      ended = true;
    });
    while (!started) {
    }
    while (!ended) {
      if (::flock(on_file, LOCK_EX | LOCK_NB) != 0) ++kept_out;
      ::flock(on_file, LOCK_UN);
    }
    second.join();
  }
  ::close(on_file);
  ::close(on_folder);
  EXPECT_EQ(kept_out, 0) << "times the first game could not take the lock file";
}
#endif

/// A game that is played from a script, in its own process: she goes from room to room, and so it stores many times
/// a second, for a minute or so.
struct PlayingGame {
  explicit PlayingGame(const std::string& home) : game({"--home", home, script()}) {
    // Its first store comes once the lock is its own.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(engine::file_path(home + "/pmzl.ini"))) {
      if (std::chrono::steady_clock::now() > give_up) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    playing = true;
  }

  static std::string script() {
    static const TemporaryFolder scripts;
    const std::string path = scripts.path() + "/play.play";
    std::ofstream play(engine::file_path(path));
    play << "include start.inc\nuntil room 2\n";
    for (int visit = 0; visit < 20000; ++visit) play << "goto 10\ngoto 12\n";
    return path;
  }

  DriverProcess game;
  bool playing = false;
};

TEST(FolderLock, AGameThatWasKilledKeepsNoLaterOneOut) {
  const TemporaryFolder home;
  for (int kill = 0; kill < 2; ++kill) {
    SCOPED_TRACE(kill);
    fs::remove(engine::file_path(home.path() + "/pmzl.ini"));
    PlayingGame first(home.path());
    ASSERT_TRUE(first.playing) << "the game did not start";
    EXPECT_EQ(FolderLock(home.path()).state(), State::taken);
    ASSERT_TRUE(first.game.kill()) << "it ended before it was killed";
    EXPECT_EQ(FolderLock(home.path()).state(), State::held);
  }
}

/// The folder, or the lock file alone, removed while a game plays on it, and a second game started on it then: the
/// first takes the lock again before it stores, so either the second finds it taken, or the first stops storing and
/// nothing of the second's is written over, in the seconds during which the first stores several times.
TEST(FolderLock, AGamePlayingOnAFolderThatWasRemovedNeverWritesOverASecondGame) {
  const std::map<std::string, std::function<void(const fs::path&)>> removed{
      // As a file manager does, into its wastebasket.
      {"folder",
       [](const fs::path& folder) {
         fs::path gone = folder;
         fs::rename(folder, gone += "-in-the-wastebasket");
       }},
      {"lock file", [](const fs::path& folder) { fs::remove(folder / FolderLock::file_name); }},
  };
  for (const auto& [what, remove] : removed) {
    SCOPED_TRACE(what);
    const TemporaryFolder home;
    const std::string folder = home.path() + "/pemma-zindle";
    PlayingGame first(folder);
    ASSERT_TRUE(first.playing) << "the game did not start";
    remove(engine::file_path(folder));

    FileStorage second_files(folder);
    FolderLock second(folder);
    if (second.state() == State::taken) continue;
    ASSERT_EQ(second.state(), State::held);
    const std::string seconds = "[currency]\nstars=800\n";
    // As the game does, a store that failed is tried again at the next frame.
    bool stored = false;
    for (int frame = 0; frame < 60 && !stored; ++frame) {
      stored = second_files.write("pmzl.ini", seconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    ASSERT_TRUE(stored);
    std::optional<std::string> save = seconds;
    for (int look = 0; look < 30 && save == seconds; ++look) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      save = second_files.read("pmzl.ini");
    }
    EXPECT_EQ(save, seconds) << "the first game wrote over the second's";
  }
}

}  // namespace
}  // namespace platform
