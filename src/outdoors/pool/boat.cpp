/*
 * Rocks the boat all the time and lets a push send it along its lane for 60 frames. glide_ decides
 * between the two: while it runs, no new push is looked for. scale.x says which end the boat heads
 * for.
 */
#include "outdoors/pool/boat.h"

#include <cmath>

#include "assets/outdoors/pool.h"
#include "flow/sound.h"
#include "outdoors/pool/layers.h"
#include "outdoors/pool/swimmer.h"
#include "services/analytics.h"

namespace pemma {
namespace {

constexpr double glide_frames = 60;
// The ends of its lane, in design units.
constexpr double left_end = 760;
constexpr double right_end = 1255;

}  // namespace

o_pool_boat::o_pool_boat(Game& owner)
    : Plaything(owner, owner.at_design(1000, 746), s_pool_boat, owner.record._tutorial_boat) {
  depth = pool_layer::boat;
}

void o_pool_boat::update() {
  rocking_.update(game);
  angle = rocking_.value;
  water_index_ += 0.25 * game.step();
  if (!glide_.running()) wait_for_push();
  if (!glide_.due(game)) glide();
}

void o_pool_boat::wait_for_push() {
  glow.update();
  if (!tapped() || sc_is_touching_pool_pemma(game)) return;
  sc_flurry(game, "Clicked on Pool Boat");
  glide_.start(glide_frames);
  water_index_ = 0;
  glow.mark_used();
  sc_play_sound(game, sd_pool_boat_push);
}

void o_pool_boat::glide() {
  const double end_of_lane = at_design(scale.x > 0 ? right_end : left_end, 0).x;
  // The pace falls from 4 * sf to nothing over the glide, so one push covers about 120 design
  // units of the 495 in the lane.
  if (!approach(pos.x, end_of_lane, 4 * sf * glide_.left() / glide_frames)) return;
  // Whatever is left of the glide then carries it back the other way.
  scale = scale.mirrored();
  sc_play_sound(game, sd_pool_boat_bump);
}

void o_pool_boat::draw(Canvas& canvas) {
  if (glide_.running() || angle <= -2)
    canvas.draw(s_pool_tap_effect, pos - Point{0, 15 * sf}, {.frame = water_index_, .scale = 0.7});
  Plaything::draw(canvas);
}

void o_pool_boat::draw_shadow(Canvas& canvas) const {
  // A mirrored boat can have a negative width, which would turn the box inside out.
  const double half = std::abs(width()) / 2 - 10 * sf;
  canvas.fill_ellipse(Box{-half, -20 * sf, half, 9 * sf} + pos, {colour::black, 0.2});
}

bool sc_is_touching_boat(const Game& game) {
  const auto* boat = game.first<o_pool_boat>();
  return boat && boat->is_near(game.input.pointer);
}

}  // namespace pemma
