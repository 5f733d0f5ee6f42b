/*
 * Emits drops and flakes into three particle clouds along lines near the top of the room, chosen
 * by the room shown and the room to come. sc_weather sets off a single burst and leaves the
 * spacing in time to its caller. prewarm empties the clouds and then runs many bursts in a row,
 * advancing the clouds after each, so that a room can open with its sky already filled. Drawing
 * only reads the clouds.
 */
#include "render/precipitation.h"

#include <algorithm>

#include "assets/render/scenery.h"
#include "core/game.h"

namespace pemma {
namespace {

// A drop has long left the screen when its life ends.
constexpr ParticleKind raindrop{.picture = s_weather_raindrop,
                                .scale = {0.4 * sf, 0.2 * sf},
                                .size = {0.8, 1},
                                .speed = {10, 12, 0.005},
                                .direction = {285, 290, 0.05},
                                .orientation = {100, 105},
                                .alpha = {0.7, 0.7, 0.7},
                                .life = {90, 90},
                                .tint = {194, 194, 194}};

// Flakes and dots share their heading, spin, opacity and life, and differ in picture, scale, size
// and speed alone.
constexpr ParticleKind drifting(Picture picture, Scale scale, Varying size, Varying speed) {
  return {.picture = picture,
          .scale = scale,
          .size = size,
          .speed = speed,
          .direction = {272, 290, 0.01, 24},
          .orientation = {0, 360, -2, 1},
          .alpha = {0.7, 0.7, 0.7},
          .life = {1200, 1200}};
}
constexpr ParticleKind snowflake = drifting(s_weather_snowflake, sf, {0.02, 0.25, 0.0001}, {1, 2, 0.001});
constexpr ParticleKind snow_dot = drifting(s_weather_snow_dot, 1, {2, 2.2, 0.0004}, {1, 1.5, 0.002});

/// A level stretch along which drops and flakes start.
struct Line {
  double from, to, y;
};

/// The line above a window, in the design space.
struct Window {
  Room room;
  double from;
  std::optional<double> to;  ///< none: the room's right edge
  double y;
};

// The search takes the first row that matches either room, so the order counts: on the way from
// the kitchen to the living room, or back, the living room's line is used.
constexpr std::array<Window, 6> windows{{
    {Room::living, 1500, {}, 100},
    {Room::kitchen, 570, 1090, -10},
    {Room::fridge, -180, 410, -10},
    {Room::juice, -180, 1010, -10},
    {Room::bedroom, 1500, {}, 20},
    {Room::wardrobe, 1400, {}, 20},
}};

constexpr bool is_open_country(Room room) { return is_one_of(room, {Room::worldmap, Room::park, Room::pool}); }

constexpr bool is_outdoor_game(Room room) {
  return is_one_of(room, {Room::icecream, Room::swing, Room::balloons, Room::basketball, Room::crane});
}

}  // namespace

Precipitation::Precipitation(Game& game)
    : game_(game), rain_(game, raindrop), snow_(game, snowflake), snow_small_(game, snow_dot) {}

void Precipitation::sc_weather(Kind kind) {
  const double width = game_.room_size.x;
  const Line left_half{-400 * sf, width / 2, -10 * sf};
  const Line right_half{width / 2, width, -15 * sf};
  const Line across{game_.at_design(200, 0).x, width, -5 * sf};

  const bool raining = kind == Kind::rain;
  // Below high quality this is 0, which thins the bursts that use it.
  const int extra = game_.record._quality == quality_high ? 1 : 0;
  Particles& falling = raining ? rain_ : snow_;
  const auto emit = [](Particles& cloud, const Line& line, int count) {
    cloud.emit_within({line.from, line.y, line.to, line.y}, count);
  };

  // While the curtain closes, the weather may already fall as in the room to come.
  const Room here = game_.room();
  const Room next = game_.record._next_room;
  const auto* window =
      std::ranges::find_if(windows, [&](const Window& one) { return one.room == here || one.room == next; });

  // Open country is tested before the windows, so on the way from the park to the kitchen the full
  // outdoor burst goes on falling.
  if (is_open_country(here) || is_open_country(next)) {
    // Rain makes 1 + 2 + 1 = 4 drops a burst at high quality and 2 below it. Snow makes 3 or 2,
    // the last of them a small dot.
    emit(falling, left_half, 1);
    emit(falling, across, raining ? 2 * extra : extra);
    emit(raining ? rain_ : snow_small_, raining ? right_half : Line{-200 * sf, width, right_half.y}, 1);
  } else if (window != windows.end()) {
    const Point from = game_.at_design(window->from, window->y);
    emit(falling, {from.x, window->to ? game_.at_design(*window->to, 0).x : width, from.y}, raining ? 1 + extra : 1);
  } else if (is_outdoor_game(here) || is_outdoor_game(next)) {
    // Rain makes 1 + 2 + 1 = 4 drops at high quality and 3 below it; snow makes 3 flakes at
    // either.
    emit(falling, left_half, 1);
    emit(falling, across, 2);
    if (raining) emit(rain_, right_half, extra);
  }
}

void Precipitation::prewarm(Kind kind) {
  clear();
  // Rain runs through 65 * 4 = 260 frames here and the slower snow through 105 * 5 = 525.
  const int bursts_to_fill_sky = kind == Kind::rain ? 65 : 105;
  for (int i = 0; i < bursts_to_fill_sky; ++i) {
    sc_weather(kind);
    // Advancing after each burst spreads the bursts down the sky; without it they would all still
    // be on their starting lines.
    for (Particles* cloud : {&rain_, &snow_, &snow_small_}) cloud->advance(frames_between_bursts(kind));
  }
}

void Precipitation::clear() {
  for (Particles* cloud : {&rain_, &snow_, &snow_small_}) cloud->clear();
}

void Precipitation::draw(Canvas& canvas) const {
  if (game_.low_quality()) return;
  // Later clouds cover earlier ones, so the small dots lie behind the flakes.
  for (const Particles* cloud : {&snow_small_, &snow_, &rain_}) cloud->draw(canvas);
}

bool weather_is_in_front(const Game& game) {
  return is_open_country(game.room()) || (is_outdoor_game(game.room()) && game.room() != Room::icecream);
}

}  // namespace pemma
