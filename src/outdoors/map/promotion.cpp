/*
 * Alternates between a burst of coins under a caption and a pause, once the tutorial is finished.
 * The countdown decides which of the two is on: while it is due, the caption fades in and coins
 * fly, and at the end of the burst it is started again, which fades the caption out. The coins are
 * drawn apart from the caption, so those in the air outlast it.
 */
#include "outdoors/map/promotion.h"

#include "assets/fonts.h"
#include "assets/outdoors/map.h"
#include "assets/progression.h"
#include "core/badges.h"
#include "core/text.h"
#include "outdoors/map/label.h"
#include "outdoors/map/layers.h"

namespace pemma {
namespace {

constexpr double burst_frames = 220;
constexpr double frames_between_bursts = 350;
constexpr double small = 0.55 * sf;

constexpr ParticleKind coin{
    .picture = s_reward_coin,
    .scale = 0.5,
    .size = {0.2 * small, 0.3 * small, 0.01 * small, 0.005 * small},
    .speed = {1.5 * small, 2 * small, 0.05 * small, 0.02 * small},
    .direction = {0, 359, 0, 5.5},
    .orientation = {0, 360, 0, 8.25},
    .faces_motion = true,
    .alpha = {0.7, 1, 0},
    .life = {35, 45},
};

}  // namespace

o_worldmap_promotion::o_worldmap_promotion(Game& owner, double park_y)
    : Object(owner, plate_spot(owner, park_plate)),
      coins_(owner, coin),
      text_y_{
          .low = pos.y - 244 * small, .high = pos.y - 182 * small, .rate = 0.5 * sf, .value = park_y, .rising = false} {
  // One step in front of the places and still behind the car, clouds and plates.
  depth = map_layer::places - 1;
  alpha = 0;
}

void o_worldmap_promotion::update() {
  if (!game.tutorial_finished()) return;
  text_y_.update(game);
  const bool bursting = animation_delay_.due(game);
  approach(alpha, bursting ? 1 : 0, 0.05);
  if (!bursting) return;
  // Both counts below stand still during the pause, because update() has returned by then. A burst
  // of 220 frames gives about 73 throws.
  if (every(game, coin_steps_, 3)) throw_coins();
  if (every(game, animation_time_, burst_frames)) animation_delay_.start(frames_between_bursts);
}

void o_worldmap_promotion::throw_coins() {
  Random& random = game.random;
  // One coin starts near either end, 89.6 to 116 * sf from the middle, and one starts within 31.9
  // * sf of it.
  coins_.emit(pos + Point{-116 * sf + random.whole(0, 48) * small, 0});
  coins_.emit(pos + Point{random.whole(-58, 58) * small, random.whole(-40, 40) * sf});
  coins_.emit(pos + Point{116 * sf - random.whole(0, 48) * small, 0});

  // The sparks keep to the plate's edges, where they do not hide its name.
  const Point half = game.library.box(s_worldmap_label_external).size() / 2;
  game.effects.show(Effect::spark, pos + Point{random.real(-half.x, half.x), random.pick({-half.y, half.y})});
}

void o_worldmap_promotion::draw(Canvas& canvas) {
  if (alpha > 0) draw_caption(canvas);
  coins_.draw(canvas);
}

// On a plate, since the balloon cart and a tent lie behind it.
void o_worldmap_promotion::draw_caption(Canvas& canvas) const {
  constexpr std::string_view caption = "Earn Coins!";
  const TextStyle style{.font = f_main, .scale = 0.95 * sf, .alpha = alpha};
  const Point at{pos.x, text_y_.value + 22 * sf};
  const Point half = canvas.measure(caption, style) / 2;
  draw_text_plate(canvas, Box::around(at, half.x, half.y), alpha);
  sc_draw_text_with_shadow_color(canvas, caption, at, style);
}

}  // namespace pemma
