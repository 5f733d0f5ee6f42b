#include <algorithm>

#include "core/place.h"
#include "engine/assets/manifest.h"
#include "engine/data_on_its_way.h"
#include "platform/sdl/folders.h"
#include "support/player.h"

namespace pemma {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Runs until something is printed, and tells how many frames that took.
int frames_until(Player& player, std::string_view printed) {
  int frames = 0;
  for (; frames < 1000 && player.take_output().find(printed) == std::string::npos; ++frames) player.wait(1);
  return frames;
}

TEST(Story, LeftAloneItReadsEveryPageForItsTimeAndEndsOnTheMap) {
  Player player(Room::intro);
  EXPECT_LT(frames_until(player, "sd_mom_intro2"), 560);
  EXPECT_NEAR(frames_until(player, "sd_mom_intro3"), 560, 2);
  EXPECT_NEAR(frames_until(player, "sd_mom_intro4"), 440, 2);
  EXPECT_NEAR(frames_until(player, "sd_mom_intro5"), 440, 2);
  player.run("wait 470\nexpect room 6\nuntil room 7\nexpect stats played 1");
  EXPECT_EQ(player.late_loads(), 0);
}

TEST(Story, OnlyAWholeTapOnNextTurnsAPageAndTwoInOneFadeTurnOne) {
  Player player(Room::intro);
  if (!player.record()._demo2in1) {  // where any release on Next turns the page
    player.run("tap 900 500\npress o_story_button 2\nmove 900 500\nmove o_story_button 2 1\nrelease\nwait 30");
    EXPECT_THAT(player.take_output(), Not(HasSubstr("sd_mom_intro2")));
  }

  player.run("tap o_story_button 2\ntap o_story_button 2\nwait 60");
  EXPECT_THAT(player.output(), HasSubstr("sd_mom_intro2"));
  EXPECT_THAT(player.output(), Not(HasSubstr("sd_mom_intro3")));
}

TEST(Story, APauseHoldsThePageAndItsLineIsNotReadAgain) {
  Player player(Room::intro);
  player.wait(30);
  player.take_output();
  player.run("key backspace\nwait 700\ntap \"RESUME\"\nuntil no o_gui_panel_external\nwait 60");
  EXPECT_THAT(player.output(), Not(HasSubstr("sd_mom_intro")));
  EXPECT_LT(frames_until(player, "sd_mom_intro2"), 540);
}

/// A browser offline after a first visit cut short: the map's own pictures and sounds, those the story does not
/// share, could not be had.
struct MapCannotCome : engine::DataOnItsWay {
  MapCannotCome() : DataOnItsWay(platform::data_folder(), {}) {}

  void lose_the_map(const Game& game) {
    const auto& map = game.places[Room::worldmap].folders;
    std::vector<engine::Folder> story = game.places.shared_folders(game, Room::intro);
    const auto& own = game.places[Room::intro].folders;
    story.insert(story.end(), own.begin(), own.end());
    const auto map_alone = [&](engine::Folder folder) {
      return std::ranges::find(map, folder) != map.end() && std::ranges::find(story, folder) == story.end();
    };
    const engine::Manifest& manifest = game.library.manifest();
    for (const auto& page : manifest.pages)
      if (map_alone(page.folder)) lost.insert(page.file);
    for (const auto& sound : manifest.sounds)
      if (map_alone(sound.folder)) lost.insert(sound.file);
  }
};

// The map cannot come, and she is put back in the story on the page she left it from, whether by Skip or from the
// last page. Put back on the last page, it waits for her tap to try the map again, rather than closing the curtain
// on her again and again by itself.
TEST(Story, PutBackFromAMapThatCannotComeSheIsOnThePageSheLeft) {
  struct Leaving {
    const char* how;
    int pages_turned;  ///< by Next, first
    const char* then;
    const char* voice;  ///< of the page she left it from
    bool last_page;
  };
  const Leaving leavings[]{
      {"skipped on the second page", 1, "tap o_story_button 1", "sd_mom_intro2", false},
      {"Next on the last page", 4, "tap o_story_button 2", "sd_mom_intro5", true},
      {"the last page ending by itself", 0, "", "sd_mom_intro5", true},
  };
  for (const Leaving& leaving : leavings) {
    SCOPED_TRACE(leaving.how);
    MapCannotCome network;
    Player player(Room::intro, {}, {.arriving = &network});
    const Game& game = player.game();
    network.lose_the_map(game);
    std::string script;
    for (int page = 0; page < leaving.pages_turned; ++page) script += "tap o_story_button 2\nwait 60\n";
    script += leaving.then;
    player.run(script);
    player.until([&] { return !game.curtain_idle(); });
    player.take_output();
    player.run("until room 6\nwait 100");
    const std::string back = player.take_output();
    EXPECT_THAT(back, HasSubstr(leaving.voice)) << "she is not back on the page she left";
    EXPECT_THAT(back, Not(HasSubstr("sd_mom_intro1")));
    EXPECT_EQ(player.late_loads(), 0);
    if (!leaving.last_page) continue;
    player.wait(1500);
    EXPECT_TRUE(game.curtain_idle());
    EXPECT_THAT(player.take_output(), Not(HasSubstr("room 6")));
    player.run("tap o_story_button 2");
    EXPECT_FALSE(game.curtain_idle()) << "Next does not try the map again";
    player.run("until room 6\nwait 100");
    EXPECT_THAT(player.take_output(), HasSubstr(leaving.voice));
  }
}

}  // namespace
}  // namespace pemma
