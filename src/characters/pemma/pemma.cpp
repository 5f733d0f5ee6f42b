/*
 * Keeps the child going from room to room. Each update sees to her hint hand, sleep, remembered
 * room and fade-in, then lets sc_pemma_behavior act on her state, and sets her depth last. Other
 * code moves her on through start, stand, lie_in_bed and park, while enter changes the pose. Her
 * picture carries meaning too: sleepy, sits_on_toilet and the tap hint are read from it, so a
 * change of picture changes their answers.
 */
#include "characters/pemma/pemma.h"

#include <cmath>

#include "assets/characters/pemma.h"
#include "assets/characters/things.h"
#include "assets/sounds.h"
#include "characters/hands.h"
#include "characters/pemma/behaviour.h"
#include "characters/pemma/drawing.h"
#include "characters/prop.h"
#include "characters/surroundings.h"
#include "core/controls/tap_gate.h"
#include "core/save.h"
#include "flow/sound.h"
#include "progression/challenges.h"

namespace pemma {
namespace {

constexpr ParticleKind z_particle{
    .picture = s_particle_z,
    .size = {0.02, 0.05, 0.005},
    .speed = {1 * sf, 2 * sf, 0, 0.02},
    .direction = {45, 60, 0, 8},
    .orientation = {-10, 10, 0, 2},
    .faces_motion = true,
    .alpha = {0.7, 1, 0},
    .life = {80, 100},
};

}  // namespace

o_pemma::o_pemma(Game& owner, Point at) : Object(owner, at, s_pemma_stand_idle), sleep_particles(owner, z_particle) {
  // Rooms hide and place this same object again, so it must outlive them.
  persistent = true;
  on_pause = OnPause::restore;
  animation_speed = pose_speed;
  steps_for_action = game.random.whole(140, 240);
  place_at(at);
  record._pemma_room = game.room_number();
  // She greets the player once a run.
  if (!std::exchange(record._pemma_found, true)) state = pemma_state_happy;
  take_room_depth();
  game.create<o_pemma_shadow>();
}

void o_pemma::update() {
  lead_touch_hint();
  if (game.room() == Room::logo || game.room() == Room::loading) park();
  // Neither alpha nor disabled is asked, so she goes on resting in rooms where she is not shown.
  if (asleep() && !is_front_end(game.room())) refill_sleep();
  // A hidden child keeps the room she was last seen in, from which let_child_wander chooses her
  // door.
  if (alpha != 0) record._pemma_room = game.room_number();
  if (enter_room && approach(alpha, 1, 0.05)) enter_room = false;
  sc_pemma_behavior(*this);
  take_room_depth();
}

void o_pemma::draw(Canvas& canvas) {
  draw_among_props(*this, character_pemma, canvas, [&] { sc_draw_pemma(*this, canvas); });
}

void o_pemma::draw_gui(Canvas& canvas) {
  if (disabled || bubbles_are_hidden(game)) return;
  draw_bubble(*this, canvas);
  if (state == pemma_state_peekaboo || room_hands_wait(game) || !may_be_pointed_at()) return;
  if (const auto* hand = find_hand(game, hand_touch_pemma)) hand->draw_self(canvas);
}

void o_pemma::start(PemmaState next) {
  // Without this the old path would go on moving her in the new state.
  stop_path();
  state = next;
}

void o_pemma::stand() {
  start(pemma_state_idle);
  enter(s_pemma_stand_idle);
}

// Its result serves callers as a first-frame test. A state that wears the same picture as the one
// before it does not get its counts cleared here.
bool o_pemma::enter(Picture pose) {
  if (picture == pose) return false;
  play(pose);
  animation_speed = pose_speed;
  animation_count = state_steps = 0;
  cue_given = false;
  return true;
}

void o_pemma::place_at(Point feet) {
  pos = feet;
  scale = child_scale_at(feet.y);
}

void o_pemma::lie_in_bed() {
  start(pemma_state_asleep);
  enter(s_pemma_sleep);
  pos = game.at_factor(spot::in_bed);
  scale = spot::bed_scale;
  // Undoes the fade of go_to_bed and any parking; create_child hides her again afterwards when the
  // room is not the bedroom.
  alpha = 1;
  disabled = false;
}

void o_pemma::park() {
  disabled = true;
  alpha = frame = 0;
  enter_room = goto_poop = false;
  // A child asleep in bed keeps her state and pose, so her energy goes on refilling while she is
  // parked.
  if (picture == s_pemma_sleep) return;
  start(pemma_state_idle);
  // Standing her up would replace the very picture that makes her count as sleepy.
  if (!sleepy()) stand();
}

void o_pemma::sc_reset_pemma_refill_props() {
  if (!potion_wakeable() && !sleepy()) return;
  start(pemma_state_happy);
  refill = {.alpha = 1, .y = pos.y};
}

bool o_pemma::sleepy() const { return picture == s_pemma_stand_sleepy; }

bool o_pemma::sits_on_toilet() const { return picture == s_pemma_toilet_idle || picture == s_pemma_toilet_happy; }

bool o_pemma::potion_wakeable() const {
  return is_one_of(
      state, {pemma_state_idle,       pemma_state_happy,      pemma_state_yawn,       pemma_state_tutorial_request,
              pemma_state_walk,       pemma_state_bad_breath, pemma_state_hungry,     pemma_state_needs_toilet,
              pemma_state_laugh_long, pemma_state_says_no,    pemma_state_funny_face, pemma_state_funny_face2,
              pemma_state_dance,      pemma_state_laugh,      pemma_state_clap,       pemma_state_afraid,
              pemma_state_giggle,     pemma_state_jump,       pemma_state_clap_alt,   pemma_state_think,
              pemma_state_eat_big});
}

bool o_pemma::shows_bubble() const {
  return state == pemma_state_request || (state == pemma_state_says_no && clean_up_request != request_none);
}

// The absolute width is taken because walking can leave her scale mirrored.
Box o_pemma::touch_box() const {
  // As tall as her hit box, since a pose's picture may reach higher (asleep, to float the bolt over her head).
  const double half_width = std::abs(width()) / 2;
  const double tall = game.library.hit_box(picture).height() * scale.y;
  return Box{-half_width, -tall, half_width, 20 * sf} + pos;
}

bool o_pemma::may_be_pointed_at() const {
  return !sits_on_toilet() && !is_one_of(picture, {s_pemma_sleep, s_pemma_stand_sleepy, s_pemma_waking});
}

Point o_pemma::touch_spot() const {
  constexpr double into_the_hair = 45;
  return pos - Point{0, height() - into_the_hair * sf};
}

void o_pemma::lead_touch_hint() {
  auto* hand = find_hand(game, hand_touch_pemma);
  if (!hand || !may_be_pointed_at()) return;
  hand->pos.x = pos.x;
  hand->start_y = touch_spot().y;
  // Ties the hand to her own opacity, so it is not brighter than she is while she fades.
  hand->max_alpha = alpha;
}

void o_pemma::refill_sleep() {
  // From 0 a full rest takes 2000 steps, and the alarm covers about the last 80 of them.
  constexpr double rest_per_frame = 0.0005;
  constexpr double alarm_rings_from = 0.96;
  const bool rested = approach(tiredness(record), 1, rest_per_frame);
  // While play is not allowed her energy still fills up, but neither the alarm nor waking follows.
  if (!record._can_play) return;
  if (!rested && tiredness(record) >= alarm_rings_from) keep_playing(game, sd_clock);
  if (rested && game.tutorial_finished()) wake_up();
}

void o_pemma::wake_up() {
  record.had_sleep = true;
  sc_set_request_reward(game, request_sleep);
  sc_gui_challenge_done(game, challenge_sleep);
  // In the bedroom the waking state takes over; in other rooms she is on her feet at once.
  if (game.room() == Room::bedroom) {
    state = pemma_state_waking;
    return;
  }
  stand();
  // Anywhere else she has nothing to do or to ask for, and waits to be placed.
  disabled = !child_lives_in(game.room());
  sc_save_variable_ini(game, "stats_pemma", "disabled", disabled);
  sc_save_variable_ini(game, "stats_pemma", "must_sleep", must_sleep);
  must_sleep = false;
}

void o_pemma::take_room_depth() {
  // The mirror is looked for before the room is asked, and her depth then follows the mirror's
  // own.
  if (const auto* mirror = game.first<BathroomMirror>()) {
    depth = mirror->body.depth - 2;
  } else if (game.room() == Room::park) {
    depth = -11;
  } else {
    depth = game.room() == Room::bedroom ? -5 : -6;
  }
}

}  // namespace pemma
