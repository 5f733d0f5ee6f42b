/*
 * Plays the network for an ArrivingData over a real temporary folder: its requests are only noted,
 * and each test decides when a file comes and whether it does. An answer writes the file first and
 * then reports it through arrived(), which frees a place for the next request. The order of the
 * requests shows three under way at once, and a file asked after moving ahead of the rest.
 */
#include "platform/arriving_data.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/temporary_folder.h"

namespace platform {
namespace {

using engine::Arrival;
using namespace testing;

/// A data folder with what comes first, and the list of the rest.
std::string first_data(const TemporaryFolder& data) {
  std::ofstream(data.path() + "/manifest.bin") << "here from the start";
  // The empty line names no file: the list holds five, and the totals below are 5, not 6.
  std::ofstream(data.path() + "/later.txt")
      << "pages/map-1.webp\nsounds/sd_hello.ogg\n\npages/kitchen-1.webp\npages/park-1.webp\npages/pool-1.webp\n";
  return data.path();
}

struct Arriving : Test {
  /// The network's answer: the file is written into the data folder as the page writes it, or it did not come.
  void answer(ArrivingData& arriving, const std::string& file, bool came = true) {
    if (came) {
      // An ofstream makes no folders, so pages/ or sounds/ has to be there before the file is
      // opened.
      std::filesystem::create_directories(std::filesystem::path(data.path() + "/" + file).parent_path());
      std::ofstream(data.path() + "/" + file) << "bytes of " << file;
    }
    arriving.arrived(file, came);
  }

  // The order matters: arriving is built last, since its callback writes into asked and its folder
  // must exist.
  TemporaryFolder data;
  std::vector<std::string> asked;
  ArrivingData arriving{first_data(data), [this](const std::string& file) { asked.push_back(file); }};
};

TEST_F(Arriving, TheListComesAFewAtATimeInItsOrderWhileWhatCameFirstIsReadAtOnce) {
  EXPECT_EQ(arriving.bytes("manifest.bin"), "here from the start");
  EXPECT_THAT(asked, ElementsAre("pages/map-1.webp", "sounds/sd_hello.ogg", "pages/kitchen-1.webp"));
  EXPECT_EQ(arriving.arrival("pages/kitchen-1.webp"), Arrival::coming);
  EXPECT_EQ(arriving.bytes("pages/kitchen-1.webp"), std::nullopt);

  answer(arriving, "sounds/sd_hello.ogg");
  EXPECT_THAT(asked,
              ElementsAre("pages/map-1.webp", "sounds/sd_hello.ogg", "pages/kitchen-1.webp", "pages/park-1.webp"));
  EXPECT_EQ(arriving.arrival("sounds/sd_hello.ogg"), Arrival::here);
  EXPECT_EQ(arriving.bytes("sounds/sd_hello.ogg"), "bytes of sounds/sd_hello.ogg");
  for (const std::string file : {"pages/map-1.webp", "pages/kitchen-1.webp", "pages/park-1.webp"})
    answer(arriving, file);
  answer(arriving, "pages/pool-1.webp");
  EXPECT_EQ(asked.size(), 5U);
  EXPECT_EQ(arriving.progress().arrived, 5);
  EXPECT_EQ(arriving.progress().total, 5);
  EXPECT_EQ(arriving.bytes("pages/none.webp"), std::nullopt);
}

TEST_F(Arriving, AFileAskedAfterBeforeItsTurnComesNextTheLatestAskedFirst) {
  EXPECT_EQ(arriving.arrival("pages/pool-1.webp"), Arrival::coming);
  EXPECT_EQ(arriving.arrival("pages/park-1.webp"), Arrival::coming);
  // Asked again at each frame while a room waits for it, it is still fetched once.
  EXPECT_EQ(arriving.arrival("pages/pool-1.webp"), Arrival::coming);
  // Files are counted, not questions: three calls on two files make 2.
  EXPECT_EQ(arriving.progress().awaited, 2);
  // The latest question was about pool, so it takes the place that map frees, and park the one
  // that kitchen frees.
  answer(arriving, "pages/map-1.webp");
  answer(arriving, "pages/kitchen-1.webp");
  EXPECT_THAT(asked, ElementsAre("pages/map-1.webp", "sounds/sd_hello.ogg", "pages/kitchen-1.webp", "pages/pool-1.webp",
                                 "pages/park-1.webp"));
  answer(arriving, "pages/pool-1.webp");
  EXPECT_EQ(arriving.bytes("pages/pool-1.webp"), "bytes of pages/pool-1.webp");
  EXPECT_EQ(arriving.progress().awaited, 1);
  EXPECT_EQ(asked.size(), 5U);
}

TEST_F(Arriving, AFileThatDoesNotComeIsAskedForTwiceThenIsLostAndTheRestStillCome) {
  answer(arriving, "sounds/sd_hello.ogg", false);
  EXPECT_EQ(arriving.arrival("sounds/sd_hello.ogg"), Arrival::coming);
  // The first failure had the file asked for again at once, ahead of park; this second one gives
  // it up and passes its place to park.
  answer(arriving, "sounds/sd_hello.ogg", false);
  EXPECT_EQ(arriving.arrival("sounds/sd_hello.ogg"), Arrival::lost);
  EXPECT_EQ(arriving.bytes("sounds/sd_hello.ogg"), std::nullopt);
  EXPECT_THAT(asked, ElementsAre("pages/map-1.webp", "sounds/sd_hello.ogg", "pages/kitchen-1.webp",
                                 "sounds/sd_hello.ogg", "pages/park-1.webp"));
  for (const std::string file : {"pages/map-1.webp", "pages/kitchen-1.webp", "pages/park-1.webp", "pages/pool-1.webp"})
    answer(arriving, file);
  EXPECT_EQ(arriving.bytes("pages/kitchen-1.webp"), "bytes of pages/kitchen-1.webp");
  // A lost file counts as arrived too, four that came and one lost, so the progress still reaches
  // its total.
  EXPECT_EQ(arriving.progress().arrived, 5);
  EXPECT_EQ(arriving.progress().missing, 1);
}

}  // namespace
}  // namespace platform
