#include "render/weather.h"

#include "assets/sounds/weather.h"
#include "core/controls/tap_gate.h"
#include "flow/sound.h"
#include "render/render.h"

namespace pemma {

void Weather::sc_set_weather() {
  if (!blocked(game_, TapGate::old_pause_menu)) until_change_.ran_out(game_);
  if (!until_change_.running() && !game_.low_quality()) change();

  if (kind_ == weather_rain) {
    thunder.update(game_);
  } else {
    thunder.fade(game_);
  }
  if (kind_ == weather_none) return;

  if (windy_) keep_wind_blowing();
  if (!until_burst_.running()) {
    falling_.sc_weather(falling_kind());
    until_burst_.start(Precipitation::frames_between_bursts(falling_kind()));
  }
  until_burst_.ran_out(game_);
}

// A spell always ends in clear weather.
void Weather::change() {
  if (kind_ == weather_rain) sc_stop_sound(game_, mu_rain);
  if (kind_ == weather_snow)
    for (const Sound sound : {mu_snow, mu_wind}) sc_stop_sound(game_, sound);
  begin(kind_ == weather_none ? pick_spell() : weather_none);
}

WeatherKind Weather::pick_spell() const {
  const auto* cloud = game_.first<RainCloud>();
  const bool rain_is_about = (cloud && !cloud->clicked) || game_.audio.is_playing(mu_rain);
  return game_.random.pick(
      {weather_none, weather_none, rain_is_about ? weather_none : weather_snow, weather_snow, weather_rain});
}

void Weather::begin(WeatherKind spell) {
  kind_ = spell;
  until_change_.start(spell == weather_none ? clear_frames : spell_frames);
  until_burst_.stop();
  windy_ = spell == weather_snow;
  if (spell == weather_snow) play_weather_sound(game_, mu_snow);

  // The pool's cloud may be raining already.
  if (spell == weather_rain && !game_.audio.is_playing(mu_rain)) {
    play_weather_sound(game_, mu_rain);
    thunder.arm();
  }
}

void Weather::let_it_snow() {
  if (kind_ != weather_none) return;
  kind_ = weather_snow;
  until_change_.start(clear_frames);
}

// The wind takes over from the sound of the first flakes.
void Weather::keep_wind_blowing() {
  if (!game_.low_quality() && !game_.audio.is_playing(mu_snow) && !game_.audio.is_playing(mu_wind))
    play_weather_sound(game_, mu_wind);
}

// A room starts under its own sky. What was still falling in the last one, after its spell had ended, stays there:
// the open country's flakes would otherwise go on drifting through a kitchen window in clear weather.
void Weather::prewarm() {
  if (kind_ == weather_none) return falling_.clear();
  falling_.prewarm(falling_kind());
}

Precipitation::Kind Weather::falling_kind() const {
  return kind_ == weather_rain ? Precipitation::Kind::rain : Precipitation::Kind::snow;
}

}  // namespace pemma
