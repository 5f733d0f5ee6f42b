/*
 * Draws the hoop in layers and shakes it while a ball rattles it. Birds and balls are drawn from
 * here, between the back and the front of the net and ring, so that a ball can be seen to go
 * through.
 */
#include "minigames/basketball/hoop.h"

#include "assets/minigames/basketball.h"
#include "minigames/basketball/ball.h"
#include "minigames/basketball/bird.h"

namespace pemma {

o_basketball_table::o_basketball_table(Game& owner)
    : Object(owner, owner.at_factor(2120, 681), s_basketball_table), base_x_(pos.x) {}

void o_basketball_table::update() {
  // Each frame starts from the resting place, so the random shifts do not add up and the hoop
  // returns when the ball has passed.
  pos.x = base_x_;
  for (const auto& ball : game.each<o_basketball>())
    if (ball.rattles_hoop()) pos.x = base_x_ + game.random.whole(-4 * factor, 4 * factor);
}

void o_basketball_table::draw(Canvas& canvas) {
  draw_self(canvas);
  canvas.draw(s_basketball_net_back, pos);
  canvas.draw(s_basketball_ring_back, pos);
  for (const auto& bird : game.each<o_basketball_bird>()) bird.draw_self(canvas);
  for (const auto& ball : game.each<o_basketball>()) ball.draw_self(canvas);
  const Point near_side = pos + Point{19, -2} * factor;
  canvas.draw(s_basketball_net_front, near_side);
  canvas.draw(s_basketball_ring_front, near_side);
}

o_score_mask::o_score_mask(Game& owner) : Object(owner, owner.at_factor(2052, 732), s_basketball_score_mask) {
  // It serves only as a place for the game to test balls against.
  visible = false;
}

}  // namespace pemma
