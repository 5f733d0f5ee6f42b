/*
 * Drives a simulated game frame by frame and checks its scenery: the logo's jingle, the phase of
 * the day, the weather and its thunder. The weather tests reach the one Weather object through the
 * game's o_draw and start a spell with begin. They then step the weather alone when only its
 * timing counts, or let whole frames pass when the clock, the room or the picture matters.
 * Durations are counted in frames throughout.
 */
#include "assets/sounds/weather.h"
#include "characters/hands.h"
#include "core/quality.h"
#include "render/draw.h"
#include "render/render.h"
#include "support/player.h"

namespace pemma {
namespace {

using testing::HasSubstr;
using testing::Not;

Weather& weather_of(Player& player) { return player.game().first<o_draw>()->weather; }

/// Runs the weather alone until it changes, and says how many frames that took.
int frames_until_change(Weather& weather, int most) {
  // The starting kind is the yardstick: called during a spell this measures what is left of it,
  // called in clear weather the wait for the next one.
  const WeatherKind before = weather.kind();
  int frames = 0;
  for (; frames < most && weather.kind() == before; ++frames) weather.sc_set_weather();
  return frames;
}

TEST(Logo, PlaysItsJingleOnceAndLeadsHomeInTheLayoutInUse) {
  Player player("", {.display = {1440, 1080}});
  player.wait(player.record()._demo2in1 ? 180 : 460);  // a touch laptop shows the logo for less than half as long
  EXPECT_TRUE(player.game().curtain_idle());
  player.wait(20);
  EXPECT_FALSE(player.game().curtain_idle());
  player.run("until room 3");
  EXPECT_EQ(player.game().room_number(), 32);
  EXPECT_THAT(player.output(), HasSubstr("sd_logo_jingle"));
  // First and last mention share a place only when there is just one; the check above rules out
  // that both are npos.
  EXPECT_EQ(player.output().find("sd_logo_jingle"), player.output().rfind("sd_logo_jingle"));
}

TEST(Daylight, FollowsTheClock) {
  // The hours stand on both sides of each border: 5 and 6, 11 and 12, 17 and 18, 19 and 20.
  const std::pair<int, DayPhase> cases[]{{5, day_phase_night},      {6, day_phase_morning},    {11, day_phase_morning},
                                         {12, day_phase_afternoon}, {17, day_phase_afternoon}, {18, day_phase_evening},
                                         {19, day_phase_evening},   {20, day_phase_night}};
  Player player;
  for (const auto& [hour, phase] : cases) {
    player.record().time_hour = hour;
    player.wait(1);
    EXPECT_EQ(player.record()._day_time, phase) << hour;
  }
}

TEST(Weather, ASpellLastsAMinuteAndEndsInClearWeatherAndSilence) {
  Player player(Room::fridge);
  Weather& weather = weather_of(player);
  for (const auto& [spell, sound] : {std::pair{weather_rain, mu_rain}, {weather_snow, mu_snow}}) {
    weather.begin(spell);
    EXPECT_TRUE(player.game().audio.is_playing(sound));
    EXPECT_EQ(frames_until_change(weather, 9000), 3600);
    EXPECT_EQ(weather.kind(), weather_none);
    EXPECT_FALSE(player.game().audio.is_playing(sound));
    // Clear weather may end only at a multiple of 7200 frames. Running into the limit fails too,
    // as 500000 % 7200 is 3200.
    EXPECT_EQ(frames_until_change(weather, 500000) % 7200, 0);
    EXPECT_NE(weather.kind(), weather_none);
  }
}

TEST(Weather, StandsStillAndSilentAtLowQuality) {
  Player player(Room::fridge);
  Weather& weather = weather_of(player);
  weather.begin(weather_snow);
  sc_set_quality(player.game(), quality_low);
  EXPECT_EQ(frames_until_change(weather, 5000), 5000);
  EXPECT_FALSE(player.game().audio.is_playing(mu_wind));
  sc_set_quality(player.game(), quality_high);
  // Low quality held the change back beyond the 3600 frames of a spell, so it comes on the first
  // step at high quality.
  EXPECT_EQ(frames_until_change(weather, 5000), 1);
}

TEST(Weather, TheTutorialsSnowIsSilentAndTwiceAsLong) {
  Player player(Room::fridge);
  let_it_snow(player.game());
  EXPECT_EQ(frames_until_change(weather_of(player), 9000), 7200);
  EXPECT_THAT(player.output(), Not(testing::AnyOf(HasSubstr("mu_snow"), HasSubstr("mu_wind"))));
}

TEST(Thunder, FlashesFourTimesOnARainyNightOnly) {
  for (const auto& [hour, expected] : {std::pair{23, std::vector{1, 16, 31, 46}}, {19, {}}}) {
    Player player(Room::fridge);
    player.record().time_hour = hour;
    player.wait(130);
    weather_of(player).begin(weather_rain);
    std::vector<int> flashes;
    for (int frame = 1; frame <= 200; ++frame) {
      player.wait(1);
      // A flash is counted on the frame where it reads 1. The starts lie 15 frames apart, and the
      // rest of the 200 frames shows that no fifth follows.
      if (weather_of(player).thunder.flash() == 1) flashes.push_back(frame);
    }
    EXPECT_EQ(flashes, expected);
    EXPECT_EQ(weather_of(player).thunder.flash(), 0);
    EXPECT_EQ(player.output().find("sd_thunder") != std::string::npos, !expected.empty());
  }
}

TEST(Thunder, LightsUpTheDarkBedroomWhereverAHandWaits) {
  const auto flash_with = [](bool hand) {
    Player player(Room::bedroom);
    player.record().time_hour = 23;
    player.run("tap o_bedroom_lamp\nwait 130");
    if (hand) player.game().create<o_gui_hand>(player.game().at_design(960, 700), hand_tap_and_swipe);
    weather_of(player).begin(weather_rain);
    player.wait(1);
    EXPECT_EQ(weather_of(player).thunder.flash(), 1);
    return player.screenshot();
  };
  // The two runs differ only in the hand, so equal pictures mean that it leaves no mark on the lit
  // room.
  EXPECT_TRUE(flash_with(true) == flash_with(false));
}

}  // namespace
}  // namespace pemma
