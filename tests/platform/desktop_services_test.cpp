/*
 * Runs the desktop services against noted programs, a storage in memory and a clock moved by hand,
 * then starts real processes through InstalledPrograms. The fixture's storage, clock and programs
 * outlive the services, so destroying one DesktopServices and launching another stands for a
 * restart. Outside Windows, notifications still pending at the end become timers of the desktop,
 * which the next launch stops, taking back what is not yet due.
 */
#include "platform/desktop/desktop_services.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "platform/folder_lock.h"
#include "platform/headless/devices.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

using namespace testing;
using pemma::ScreenRequest;

// Both ways of starting end in one list, and a start is noted even when installed is false and it
// reports failure.
struct NotedPrograms : Programs {
  bool start(std::vector<std::string> words) override {
    started.push_back(std::move(words));
    return installed;
  }
  bool open(std::string_view address) override { return start({"open", std::string(address)}); }

  std::vector<std::vector<std::string>> started;
  bool installed = true;
};

struct Desktop : Test {
  /// A launch of the game; only what is started after it is noted.
  std::unique_ptr<DesktopServices> launch() {
    auto services = std::make_unique<DesktopServices>(storage, clock, programs);
#ifdef _WIN32  // the game alone shows its reminders there
    EXPECT_THAT(programs.started, IsEmpty());
#else
    // The star covers whatever number a former run gave its timers; once stopped, they cannot show
    // a reminder that this game will show itself.
    EXPECT_THAT(programs.started,
                ElementsAre(ElementsAre("systemctl", "--user", "stop", "pemma-zindle-notification-*.timer")));
#endif
    programs.started.clear();
    return services;
  }

  MemoryStorage storage;
  SimulatedClock clock{engine::utc_instant({.year = 2026, .month = 3, .day = 4, .hour = 12})};
  NotedPrograms programs;
};

TEST_F(Desktop, PendingNotificationsGoToTheDesktopAndComeBackUnlessItHasShownThem) {
  auto services = launch();
  services->notifications().schedule({clock.now() + 1200, "Awake!", "Let's play", "woke_up"});
  services->notifications().schedule({clock.now() + 5000, "Hello", "Say \"hi\"; #1", "later"});
  services->notifications().schedule({clock.now() + 5000, "No", "Never", "cancelled"});
  services->notifications().cancel("cancelled");
  EXPECT_THAT(programs.started, IsEmpty());

  services.reset();
#ifndef _WIN32
  ASSERT_THAT(programs.started, SizeIs(2));
  // 1200 seconds after 12:00:00 is 12:20:00. The double dash ends the options, so a title that
  // begins with a dash is still a title.
  EXPECT_THAT(programs.started[0],
              ElementsAre("systemd-run", "--user", _, "--unit=pemma-zindle-notification-1",
                          "--on-calendar=2026-03-04 12:20:00 UTC", "notify-send", _, "--", "Awake!", "Let's play"));
  programs.started.clear();
#endif

  // 2000 seconds on, the reminder due at 1200 is past and does not come back; the one due at 5000
  // has 3000 left.
  clock.advance_seconds(2000);
  services = launch();
  EXPECT_THAT(services->notifications().take_arrived(clock.now()), IsEmpty());
  EXPECT_THAT(services->notifications().take_arrived(clock.now() + 3000),
              ElementsAre(FieldsAre(clock.now() + 3000, "Hello", "Say \"hi\"; #1", "later")));
  services.reset();
  EXPECT_THAT(programs.started, IsEmpty());
}

TEST_F(Desktop, KeepsTheBestScoresAndTheTrophiesBetweenLaunches) {
  // A broken line with a byte that is not UTF-8 must neither stop the launch nor add to the
  // standings, which are compared whole below.
  storage.files["standings.txt"] = "score \"broken\" x\n\xff";
  auto services = launch();
  for (const int score : {40, 90, 70}) services->game_service().post_score("scr_cards", score);
  services->game_service().post_achievement("ach_crane");

  // The new services are built before the assignment destroys the old ones, so the scores must be
  // in the storage by then, not written only at the end.
  services = launch();
  services->game_service().show_leaderboards();
  const std::optional<ScreenRequest> request = services->take_screen_request();
  ASSERT_TRUE(request);
  EXPECT_THAT(request->standings.best_scores, ElementsAre(Pair("scr_cards", 90)));
  EXPECT_THAT(request->standings.achievements, ElementsAre("ach_crane"));
  EXPECT_FALSE(services->take_screen_request());
}

TEST_F(Desktop, OpensOnlySafeAddressesAndFailsWithoutAnOpener) {
  const auto services = launch();
  for (const char* address : {"", "http://a.example", "file:///etc/passwd", "--help", "a.example/https://"})
    EXPECT_FALSE(services->web().open(address)) << address;
  EXPECT_TRUE(services->web().open("https://a.example"));
  EXPECT_TRUE(services->web().open("mailto:me@a.example"));
  EXPECT_TRUE(services->share_sheet().launch({"/home/a picture.png", "Look!"}));
  EXPECT_THAT(programs.started,
              ElementsAre(ElementsAre("open", "https://a.example"), ElementsAre("open", "mailto:me@a.example"),
                          ElementsAre("open", "/home/a picture.png")));

  programs.installed = false;
  EXPECT_FALSE(services->share_sheet().launch({"/home/a picture.png", "Look!"}));
}

TEST(InstalledPrograms, StartsAProgramWithoutAShellAndKnowsAMissingOne) {
  const TemporaryFolder folder;
  // A shell would split this name at the space and the semicolon and replace $HOME; the file turns
  // up under it only if the words are passed on whole.
  const std::string file = folder.path() + "/a b; $HOME";
  InstalledPrograms programs;
  EXPECT_FALSE(programs.start({"pemma-no-such-program"}));
#ifdef _WIN32
  ASSERT_TRUE(programs.start({"reg.exe", "export", "HKCU\\Environment", file, "/y"}));
#else
  ASSERT_TRUE(programs.start({"touch", file}));
#endif
  for (int tries = 0; tries < 1000 && !std::filesystem::exists(engine::file_path(file)); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::filesystem::exists(engine::file_path(file)));
}

#ifndef _WIN32
/// How many of this process's children of that name have ended and not been waited for.
int unwaited(std::string_view name) {
  // A stat line begins like 71 (touch) Z 70: number, name, state, parent. The space after the
  // parent's number keeps 70 from matching 701.
  const std::string ended = fmt::format("({}) Z {} ", name, ::getpid());
  int count = 0;
  for (const auto& process : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(process.path() / "stat");
    std::string line;
    count += std::getline(stat, line) && line.find(ended) != std::string::npos ? 1 : 0;
  }
  return count;
}

// A reminder's command ends at once, while the game plays on without starting another.
TEST(InstalledPrograms, WaitsForWhatItStartedAsSoonAsItEnds) {
  const TemporaryFolder folder;
  const std::filesystem::path file = engine::file_path(folder.path() + "/touched");
  InstalledPrograms programs;
  ASSERT_TRUE(programs.start({"touch", file.string()}));
  // The file is there before touch has ended, and a child still running counts as 0 too, hence the
  // pause between the two loops.
  for (int tries = 0; tries < 1000 && !std::filesystem::exists(file); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Then it ends, and is waited for.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  for (int tries = 0; tries < 200 && unwaited("touch") > 0; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(unwaited("touch"), 0);
}

// What the game starts, a reminder's timer or the browser, may outlive it, and so must hold none of its locks.
TEST(InstalledPrograms, StartsAProgramHoldingNoneOfTheGamesFiles) {
  const TemporaryFolder save;
  const FolderLock lock(save.path());
  ASSERT_EQ(lock.state(), FolderLock::State::held);
  const TemporaryFolder out;
  const std::string listing = out.path() + "/files";
  InstalledPrograms programs;
  // The listing's path reaches the script as $0. It is written under another name and then moved,
  // so the loop below never finds it half written.
  ASSERT_TRUE(programs.start(
      {"sh", "-c", R"(for file in /proc/$$/fd/*; do readlink "$file"; done >"$0.new"; mv "$0.new" "$0")", listing}));
  for (int tries = 0; tries < 1000 && !std::filesystem::exists(listing); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream read(listing);
  std::vector<std::string> held;
  for (std::string file; std::getline(read, file);) held.push_back(file);
  // Finding /dev/null proves that the listing is not empty. The links in /proc give resolved
  // paths, so the folder's own path is resolved before the comparison.
  EXPECT_THAT(held,
              AllOf(Contains("/dev/null"), Each(Not(StartsWith(std::filesystem::canonical(save.path()).string())))));
}
#endif

}  // namespace
}  // namespace platform
