#include "platform/arriving_data.h"

#include <gmock/gmock.h>

#include <fstream>
#include <future>
#include <set>

#include "support/temporary_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace testing;

/// A network that answers each fetch with the file's name, once the test lets that many through; some files never come.
class Network {
 public:
  std::optional<std::string> fetch(const std::string& file) {
    std::unique_lock lock(mutex_);
    asked_.push_back(file);
    changed_.notify_all();
    changed_.wait(lock, [&] { return let_through_ > 0; });
    --let_through_;
    if (missing.contains(file)) return std::nullopt;
    return "bytes of " + file;
  }

  void let_through(int count) {
    const std::lock_guard lock(mutex_);
    let_through_ += count;
    changed_.notify_all();
  }

  /// What was asked for, once this many have been.
  std::vector<std::string> asked(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return asked_.size() >= count; });
    return asked_;
  }

  std::set<std::string> missing;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> asked_;
  int let_through_ = 0;
};

struct Arriving : Test {
  Arriving() {
    std::ofstream(data.path() + "/manifest.bin") << "here from the start";
    std::ofstream(data.path() + "/later.txt") << "pages/map-1.webp\nsounds/sd_hello.ogg\n\npages/kitchen-1.webp\n";
  }

  ArrivingData start() {
    return {data.path(), [this](const std::string& file) { return network.fetch(file); }};
  }

  TemporaryFolder data;
  Network network;
};

TEST_F(Arriving, TheListComesInItsOrderWhileWhatCameFirstIsReadAtOnce) {
  network.let_through(100);
  ArrivingData arriving = start();
  EXPECT_EQ(arriving.bytes("manifest.bin"), "here from the start");
  EXPECT_THAT(network.asked(3), ElementsAre("pages/map-1.webp", "sounds/sd_hello.ogg", "pages/kitchen-1.webp"));
  EXPECT_EQ(arriving.bytes("pages/kitchen-1.webp"), "bytes of pages/kitchen-1.webp");
  EXPECT_EQ(arriving.bytes("sounds/sd_hello.ogg"), "bytes of sounds/sd_hello.ogg");
  EXPECT_EQ(arriving.bytes("pages/none.webp"), std::nullopt);
  const ArrivingData::Progress progress = arriving.progress();
  EXPECT_EQ(progress.arrived, 3);
  EXPECT_EQ(progress.total, 3);
}

TEST_F(Arriving, AReadOfAFileStillToComePutsItFirstAndWaitsForIt) {
  ArrivingData arriving = start();
  EXPECT_THAT(network.asked(1), ElementsAre("pages/map-1.webp"));
  EXPECT_EQ(arriving.progress().arrived, 0);

  // The map's page is on its way when the kitchen is entered: the kitchen's comes next, before the sound.
  auto kitchen = std::async(std::launch::async, [&] { return arriving.bytes("pages/kitchen-1.webp"); });
  EXPECT_EQ(kitchen.wait_for(200ms), std::future_status::timeout);
  network.let_through(1);
  EXPECT_THAT(network.asked(2), ElementsAre("pages/map-1.webp", "pages/kitchen-1.webp"));
  network.let_through(1);
  EXPECT_EQ(kitchen.get(), "bytes of pages/kitchen-1.webp");
  EXPECT_GT(arriving.progress().longest_wait_ms, 100);

  network.let_through(1);
  EXPECT_EQ(arriving.bytes("sounds/sd_hello.ogg"), "bytes of sounds/sd_hello.ogg");
  EXPECT_THAT(network.asked(3), ElementsAre("pages/map-1.webp", "pages/kitchen-1.webp", "sounds/sd_hello.ogg"));
}

TEST_F(Arriving, AFileThatDoesNotComeIsAskedForTwiceThenReadsAsNothingAndTheRestStillCome) {
  network.missing = {"sounds/sd_hello.ogg"};
  network.let_through(100);
  ArrivingData arriving = start();
  EXPECT_THAT(network.asked(4),
              ElementsAre("pages/map-1.webp", "sounds/sd_hello.ogg", "sounds/sd_hello.ogg", "pages/kitchen-1.webp"));
  EXPECT_EQ(arriving.bytes("sounds/sd_hello.ogg"), std::nullopt);
  EXPECT_EQ(arriving.bytes("pages/kitchen-1.webp"), "bytes of pages/kitchen-1.webp");
  EXPECT_EQ(arriving.progress().arrived, 3);
  EXPECT_EQ(arriving.progress().missing, 1);
}

}  // namespace
}  // namespace platform
