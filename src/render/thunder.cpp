/*
 * Plays one clap of thunder and drives the brightness of its flashes, from armed through flashing
 * and back to none. The clap waits for night and, if music is on, for two seconds of it. The
 * caller runs either update or fade in a frame, then reads flash.
 */
#include "render/thunder.h"

#include "assets/sounds/weather.h"
#include "characters/cat/cat.h"
#include "characters/characters.h"
#include "flow/sound.h"

namespace pemma {
namespace {

constexpr double frames_of_flickering = 50;
constexpr double flicker_rate = 0.075;
constexpr double dying_rate = 0.05;

bool music_has_got_going(const Game& game) {
  constexpr double seconds = 2;
  const auto* holder = game.first<o_sound>();
  return holder && (!game.record._music || game.audio.position(holder->current_music) >= seconds);
}

}  // namespace

void Thunder::update(Game& game) {
  if (game.record._day_time != day_phase_night) cancel();
  if (stage_ == Stage::armed && music_has_got_going(game)) clap(game);
  if (stage_ == Stage::flashing) flicker(game);
}

void Thunder::fade(const Game& game) {
  if (game.approach(flash_, 0, dying_rate)) cancel();
}

void Thunder::clap(Game& game) {
  stage_ = Stage::flashing;
  sc_play_sound(game, sd_thunder);
  if (game.random.coin()) sc_cat_shake(game);
  if (game.random.coin()) frighten_child(game);
}

// At one step a frame, a flash of 1 needs 14 frames to sink to 0 and the next frame relights it,
// so flashes start in frames 1, 16, 31 and 46. After frame 50 the last one fades out.
void Thunder::flicker(const Game& game) {
  frames_since_clap_ += game.step();
  if (frames_since_clap_ > frames_of_flickering) {
    fade(game);
  } else if (flash_ == 0) {
    flash_ = 1;
  } else {
    game.approach(flash_, 0, flicker_rate);
  }
}

}  // namespace pemma
