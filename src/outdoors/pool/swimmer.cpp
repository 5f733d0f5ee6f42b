/*
 * Takes the child from the board into the water and steers her there. Her picture is the state:
 * update() moves the jump along, answers a tap, and runs swim() while she is in the water. Taps,
 * random turns, the rim and the pool's edges all write `direction`, and the last writer in an
 * update wins. `speed_value_` holds the pace, from which swim() sets `speed` at its end. The free
 * functions tell other objects whether the pointer is on her.
 */
#include "outdoors/pool/swimmer.h"

#include <cmath>

#include "assets/characters/pemma.h"
#include "assets/outdoors/pool.h"
#include "assets/sounds.h"
#include "characters/characters.h"
#include "characters/hands.h"
#include "characters/laugh.h"
#include "characters/requests.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "core/needs.h"
#include "flow/sound.h"
#include "outdoors/pool/boat.h"
#include "outdoors/pool/butterflies.h"
#include "outdoors/pool/layers.h"
#include "outdoors/pool/water.h"
#include "services/analytics.h"

namespace pemma {
namespace {

// In the older design space.
constexpr Point board{1222, 969};
constexpr Point landing{1430, 1192};

constexpr double pose_speed = 1.0 / 3;
constexpr double easy_pace = 2;
constexpr double frames_to_settle = 60;
constexpr double frames_per_heart = 1800;
constexpr double experience_per_heart = 0.015;
constexpr double frames_between_laughs = 300;
constexpr double frames_between_butterflies = 810;
constexpr double frames_on_one_heading = 110;
constexpr double frames_pushed = 9;
constexpr double frames_rebounding = 19;

// In the animation of her jump.
constexpr double woosh_frame = 3;
constexpr double take_off_frame = 4;

bool may_play(const Game& game) { return game.record._can_play && !child_is_asleep(game); }

/// The margins are in design units, from her origin.
bool pointer_on(const o_pool_pemma& her, double inset, double above, double below) {
  // She may be mirrored, with scale.x at -1, and the box needs a positive half width.
  const double half = std::abs(her.width()) / 2 - inset * sf;
  return (Box{-half, -above * sf, half, below * sf} + her.pos).contains(her.game.input.pointer);
}

}  // namespace

o_pool_pemma::o_pool_pemma(Game& owner) : Object(owner, owner.at_factor(board), s_pool_stand) {
  depth = pool_layer::swimmer;
  sc_set_request_reward(game, request_swim);
  if (!child_exists(game) || !may_play(game)) {
    alpha = 0;
    return;
  }
  record._pemma_room = game.room_number();
  if (!record._tutorial_pool) show_where_to_tap();
}

bool o_pool_pemma::swimming() const { return picture != s_pool_stand && picture != s_pool_jump; }

void o_pool_pemma::update() {
  // Set anew before the rest, as fly() may stop the animation later in the same update.
  animation_speed = pose_speed;
  if (picture == s_pool_idle && every(game, steps_to_laugh_, frames_between_laughs)) laugh();
  if (every(game, butterfly_steps_, frames_between_butterflies)) {
    sc_create_butterflies(game);
    laugh();
  }
  fade_in();
  if (picture == s_pool_jump) fly();
  if (picture == s_pool_play && at_last_frame()) play(s_pool_idle);
  if (Usc_clicked(game) && !blocked(game, TapGate::room)) answer_tap();
  if (swimming()) swim();
}

// A child who exists but may not play keeps her hidden. Otherwise alpha climbs by 0.05 a step, so
// 20 steps take it from 0 to 1, and only then can a tap make her jump.
void o_pool_pemma::fade_in() {
  if (alpha == 1 || (child_exists(game) && !may_play(game))) return;
  record._pemma_room = game.room_number();
  if (approach(alpha, 1, 0.05)) show_where_to_tap();
}

void o_pool_pemma::show_where_to_tap() {
  // Its finger rests on her hair.
  if (!find_hand(game, hand_tap_to_jump)) game.create<o_gui_hand>(at_design(865, 465), hand_tap_to_jump);
}

// The first match takes the tap. One that lands on her while she is jumping, playing or bumping is
// swallowed, so it makes no ripple beneath her.
void o_pool_pemma::answer_tap() {
  const Point pointer = game.input.pointer;
  if (picture == s_pool_stand && alpha == 1 && is_near(pointer)) {
    play(s_pool_jump);
    sc_flurry(game, "Jumped in Pool");
    remove_hands(game, hand_tap_to_jump);
  } else if (pointer_on(*this, 0, 196, 20)) {
    if (picture != s_pool_idle) return;
    play(s_pool_play);
    sc_play_sound(game, sd_pool_tap);
  } else if (is_on_water(game, pointer) && !sc_is_touching_boat(game)) {
    sc_create_tap();
    sc_play_sound(game, sd_pool_tap);
  }
}

// The ripple turns her away, and pushes the harder the nearer it is.
void o_pool_pemma::sc_create_tap() {
  const Point pointer = game.input.pointer;
  make_ripple(game, pointer);
  // The ripple shows in any case, but she heeds it only when idle, at least 60 frames after
  // landing and not while rebounding.
  if (picture != s_pool_idle || steps_ < frames_to_settle || rebound_.running()) return;
  direction = engine::direction(pointer, pos);
  if (distance(pointer, pos) <= 120 * factor || push_.running()) return;
  // A wider gap to her box weakens the push, and the added 1 keeps the divisor above zero. If
  // factor were 1, a gap of 39 would give 3 + 160 / 40 = 7, and a gap of 159 would give 4.
  speed_value_ = 3 + 160 * factor / (distance(pointer, box()) + 1);
  push_.start(frames_pushed);
}

void o_pool_pemma::fly() {
  constexpr Point leap = (landing - board) * factor;
  if (frame >= woosh_frame && !std::exchange(played_sound_, true)) keep_playing(game, sd_gui_woosh3);
  // Holds the last picture until she is down, rather than letting the jump start over.
  if (at_last_frame()) animation_speed = 0;
  if (frame < take_off_frame) return;
  const Point target = game.at_factor(landing);
  // The way across takes 20 steps and the way down 25, so she is already over the landing point
  // when her height decides that she has landed.
  approach(pos.x, target.x, leap.x / 20);
  if (approach(pos.y, target.y, leap.y / 25)) land();
}

void o_pool_pemma::land() {
  make_splash(game, pos);
  sc_play_sound(game, sd_pool_dive);
  play(s_pool_idle);
  animation_speed = pose_speed;
  sc_set_refresh_stats(game, Item::swimming_pool);
  laugh();
  direction = 315;
}

void o_pool_pemma::swim() {
  steps_ += game.step();
  // The order settles who has the say: a random heading yields to the rim, and both yield to
  // keep_off_the_edges().
  if (every(game, steps_dir_, frames_on_one_heading)) direction = game.random.whole(0, 360);
  ease_off_push();
  if (steps_ > frames_to_settle && !rebound_.running()) turn_at_rim();
  keep_off_the_edges();
  if (picture == s_pool_bump && at_last_frame()) {
    play(s_pool_idle);
    scale = 1;
    speed_value_ = easy_pace * sf;
  }
  rebound_.ran_out(game);
  // The picture is tested first, so frames spent playing do not count towards the heart.
  if (picture != s_pool_play && every(game, exp_steps_, frames_per_heart)) record.activity_exp = experience_per_heart;
  speed = speed_value_ * 0.5 * sf;
}

void o_pool_pemma::ease_off_push() {
  // This is the speed left by the previous update, which is why swim() sets the new one last. With
  // a step of 1 the band below runs from 2 to 2.1, so a stroke of 2.05 drops her to the easy pace.
  const double last_stroke = speed * game.step() / sf;
  const bool spent = last_stroke > easy_pace && last_stroke < easy_pace + 0.1 * game.step();
  if (push_.due(game) || spent) speed_value_ = easy_pace;
}

// The far rim sends her gently forwards; any other turns her round, with a bump if it is at her side.
void o_pool_pemma::turn_at_rim() {
  bool touches = false;
  for (const auto& marker : game.each<o_pool_mask>()) touches = touches || is_near(marker, 17 * sf);
  if (!touches) return;
  // A touch was found, so there is at least one post for nearest to return. This branch starts no
  // rebound, so the rim may turn her again on the next step.
  if (game.nearest<o_pool_mask>(pos)->on_far_rim()) {
    direction = game.random.whole(255, 285);
    return;
  }

  direction = wrapped(direction + 180, 360);
  // Without this pause she could still be touching the post on the next step and be turned
  // straight back into it.
  rebound_.start(frames_rebounding);
  // This looks at the new heading. From 10 she turns to 190, which is leftwards, so she bumps and
  // is mirrored; from 270 she turns to 90 and leaves without a bump.
  const bool leftwards = direction >= 135 && direction <= 225;
  if (!leftwards && direction > 45 && direction < 315) return;
  play(s_pool_bump);
  scale.x = leftwards ? -1 : 1;
  sc_play_sound(game, sd_pool_splash);
  speed_value_ = 2.5 * sf;
}

// Works in design units and also runs during a rebound. The near side is tested first and the
// first match decides: at (900, 960) the second branch sets 55, while at (1300, 900) the third
// sets 180.
void o_pool_pemma::keep_off_the_edges() {
  const Point at = (pos - at_design(0, 0)) / sf;
  if (at.y >= 979) {
    direction = at.x >= 854 ? 75 : 105;
  } else if (at.y >= 951) {
    direction = at.x <= 913 ? 55 : 125;
  } else if (at.x >= 1247) {
    direction = 180;
  } else if (at.x <= 743) {
    direction = 0;
  }
}

void o_pool_pemma::laugh() { giggle_or_laugh(game, sd_ha_ha); }

bool sc_is_touching_pool_pemma(const Game& game) {
  const auto* her = game.first<o_pool_pemma>();
  return her && pointer_on(*her, 10, 186, 40);
}

bool sc_is_touching_pool_pemma_idle(const Game& game) {
  const auto* her = game.first<o_pool_pemma>();
  return her && pointer_on(*her, 10, 252, 40);
}

}  // namespace pemma
