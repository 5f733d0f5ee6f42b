/*
 * Moves the cloud through three states: waiting beyond the left edge, circling at its lookout, and
 * raining its way across to the right. Her swimming brings it in, a tap sends it across, and
 * withdraw() resets it for the next round. `clicked` marks the crossing, and being on a path tells
 * circling from waiting.
 */
#include "outdoors/pool/rainy_cloud.h"

#include <array>

#include "assets/characters/pemma.h"
#include "assets/outdoors/pool.h"
#include "assets/sounds.h"
#include "assets/sounds/weather.h"
#include "flow/sound.h"
#include "outdoors/pool/swimmer.h"
#include "services/analytics.h"

namespace pemma {
namespace {

constexpr double frames_away = 790;
constexpr double drift_speed = 0.2 * sf;
/// From the screen's corner, in both layouts.
constexpr Point lookout = Point{124, 183} * sf;
constexpr std::array<Point, 4> p_rainy_cloud{{{0, 0}, {160, -14}, {320, 10}, {160, 30}}};

constexpr ParticleKind rain_particle{
    .picture = s_pool_rain_drop,
    .scale = {0.4, 0.2},
    .size = {0.8, 1},
    .speed = {10 * sf, 12 * sf, 0.005 * sf},
    .direction = {265, 268, 0.05 * sf},
    .orientation = {89, 90},
    .alpha = {0.7, 0.7, 0.7},
    .life = {400, 400},
    .tint = {194, 194, 194},
};

}  // namespace

o_pool_rainy_cloud::o_pool_rainy_cloud(Game& owner)
    : Plaything(owner, {}, s_pool_rainy_cloud, owner.record._tutorial_pool_cloud), rain_(owner, rain_particle) {
  visible = false;
  withdraw();
}

void o_pool_rainy_cloud::update() {
  path_speed = drift_speed;
  if (!clicked) {
    glow.update();
    if (!on_path()) come_in();
    if (tapped((TapGate::room - TapGate::narrator) | TapGate::hud)) start_raining();
  }
  // Tested afresh rather than as an else, so that a tap sets the cloud moving in the same update.
  if (clicked) cross();
}

void o_pool_rainy_cloud::come_in() {
  const auto* her = game.first<o_pool_pemma>();
  // The order of the tests matters: frames count only while she swims, the cloud sets off only
  // once 790 have gone by, and it starts to circle only at the lookout.
  if (!her || !her->swimming() || !approach(steps_, frames_away, 1) || !approach(pos.x, lookout.x, 3 * sf)) return;
  follow(Path::smooth(p_rainy_cloud, Path::Ends::closed).placed(sf).starting_at(pos), drift_speed, PathEnd::restart);
}

void o_pool_rainy_cloud::start_raining() {
  clicked = true;
  // Ends the circling, since cross() moves pos.x itself from now on.
  stop_path();
  sc_flurry(game, "Clicked on Pool Cloud");
  glow.mark_used();
  sc_play_sound(game, sd_gui_woosh3);
  if (!game.audio.is_playing(mu_rain)) play_weather_sound(game, mu_rain);
  if (game.audio.is_playing(sd_laugh)) return;
  sc_stop_sound(game, sd_cute);
  sc_play_sound(game, sd_laugh);
}

void o_pool_rainy_cloud::cross() {
  const bool across = approach(pos.x, game.room_size.x + width() / 2, 5 * sf);
  rain_.emit(pos + Point{game.random.real(-72, 72), 19} * sf);
  if (across) withdraw();
}

void o_pool_rainy_cloud::withdraw() {
  // The constructor and the leaving of the room come here too, perhaps with no shower on; the rain
  // sound is then left alone.
  if (clicked) sc_stop_sound(game, mu_rain);
  clicked = false;
  steps_ = 0;
  pos = {-width() / 2 - 20 * sf, lookout.y};
}

void o_pool_rainy_cloud::draw(Canvas& canvas) {
  // Drawn first, so that the drops come out from behind the cloud.
  rain_.draw(canvas);
  Plaything::draw(canvas);
}

}  // namespace pemma
