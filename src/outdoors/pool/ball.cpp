/*
 * Runs the ball as three motions: resting until a touch, then rising and falling in turn.
 * hit_ground sets each new peak_ and so ends the bounces.
 */
#include "outdoors/pool/ball.h"

#include "assets/outdoors/pool.h"
#include "assets/sounds.h"
#include "flow/sound.h"
#include "outdoors/pool/layers.h"
#include "services/analytics.h"

namespace pemma {

o_pool_ball::o_pool_ball(Game& owner)
    : Plaything(owner, owner.at_design(358, 1002), s_pool_ball, owner.record._tutorial_pool_ball), start_y_(pos.y) {
  depth = pool_layer::ball;
}

void o_pool_ball::update() {
  if (motion_ == Motion::resting) wait_for_kick();
  // Tested again because the kick above may just have set it moving.
  if (motion_ == Motion::resting) return;

  // Less at the top than at the ground, since pos.y is smaller there, so the ball slows as it
  // climbs.
  const double pace = pos.y / start_y_ * sf;
  angle -= 8 * pace * game.step();
  if (motion_ == Motion::rising) {
    if (approach(pos.y, start_y_ - peak_, 10 * pace)) motion_ = Motion::falling;
  } else if (approach(pos.y, start_y_, 10 * pace)) {
    hit_ground();
  }
}

// A finger that slides onto it kicks it too.
void o_pool_ball::wait_for_kick() {
  glow.update();
  if (!(game.input.held || Usc_clicked(game)) || !is_near(game.input.pointer) || blocked(game, TapGate::room)) return;
  sc_flurry(game, "Clicked on Pool ball");
  glow.mark_used();
  sc_play_sound(game, sd_gui_woosh);
  peak_ = 156 * sf;
  motion_ = Motion::rising;
}

void o_pool_ball::hit_ground() {
  sc_play_sound(game, sd_pool_ball_bounce);
  angle -= 3 * sf * game.step();
  // The 6 brings it to rest in the end: in units of sf, 156 is followed by 126.6, then 101.61,
  // until the result is no longer above zero.
  peak_ = 0.85 * peak_ - 6 * sf;
  motion_ = peak_ > 0 ? Motion::rising : Motion::resting;
}

void o_pool_ball::draw(Canvas& canvas) {
  canvas.draw(s_pool_ball_shadow, {pos.x, 1047 * sf}, {.scale = pos.y / start_y_});
  Plaything::draw(canvas);
}

}  // namespace pemma
