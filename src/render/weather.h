#pragma once

#include "core/controls/timers.h"
#include "render/precipitation.h"
#include "render/thunder.h"

namespace pemma {

enum WeatherKind : int { weather_none, weather_rain, weather_snow };

/// Clear spells of two minutes, and now and then a minute of rain or snow. It is the same in every room, and every
/// launch starts clear.
class Weather {
 public:
  explicit Weather(Game& game) : game_(game), falling_(game) {}

  /// One frame of it.
  void sc_set_weather();
  /// Starts a spell with its sound.
  void begin(WeatherKind spell);
  void let_it_snow();
  /// Gives a room just entered its own sky: full while a spell falls, and empty in clear weather.
  void prewarm();
  void draw(Canvas& canvas) const { falling_.draw(canvas); }

  WeatherKind kind() const { return kind_; }

  Thunder thunder;

 private:
  void change();
  WeatherKind pick_spell() const;
  void keep_wind_blowing();
  Precipitation::Kind falling_kind() const;

  Game& game_;
  Precipitation falling_;
  WeatherKind kind_ = weather_none;
  Countdown until_change_{clear_frames};
  Countdown until_burst_;
  bool windy_ = false;

  static constexpr double clear_frames = 7200;
  static constexpr double spell_frames = 3600;
};

}  // namespace pemma
