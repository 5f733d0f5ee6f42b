/*
 * Runs the cat as a state machine: each frame update() fades her in, lets sc_cat_behavior() call
 * the one method for her state, then sets her depth and handles the shop tap. Sitting idle is the
 * hub that meals, naps, play and anger return to through sit(). Most changes of state go through
 * take_state(), which ends any walk or anger first. Sleeping in the bed stands outside the states:
 * while goto_bed is set and a bed exists, use_bed() replaces the state's method.
 */
#include "characters/cat/cat.h"

#include <algorithm>
#include <cmath>

#include "assets/characters/cat.h"
#include "assets/characters/things.h"
#include "characters/cat/shadow.h"
#include "characters/cat/things.h"
#include "characters/surroundings.h"
#include "core/controls/timers.h"
#include "core/needs.h"
#include "economy/stock.h"
#include "flow/sound.h"

namespace pemma {
namespace {

constexpr ParticleKind heart{
    .picture = s_particle_heart,
    .scale = sf,
    .size = {0.1, 0.15, 0.005, 0.005},
    .speed = {1 * sf, 2 * sf},
    .direction = {80, 100},
    .orientation = {-10, 10},
    .alpha = {0.8, 1, 0},
    .life = {33, 43},
};

}  // namespace

o_cat::o_cat(Game& owner, Point at, int way_point)
    : Object(owner, at, s_cat_idle), heart_particles_(owner, heart), last_point_(way_point) {
  on_pause = OnPause::restore;
  scale = cat_scale_at(at.y);
  animation_speed = pose_speed;
  record._cat_room = game.room_number();
  take_room_depth();
  game.create<o_cat_shadow>();
}

void o_cat::update() {
  // While goto_bed is set, use_bed() drives alpha, and fading in here would work against it.
  if (!goto_bed) approach(alpha, 1, 0.05);
  sc_cat_behavior();
  take_room_depth();
  offer_for_sale();
}

void o_cat::sc_cat_behavior() {
  if (auto* bed = game.first<o_cat_bed>(); bed && goto_bed) return use_bed(*bed);
  // Anger steers its own pose, and she gets up by lying down backwards.
  if (state != cat_state_angry)
    animation_speed = state == cat_state_tired && animation_speed < 0 ? -pose_speed : pose_speed;

  switch (state) {
    case cat_state_idle:
      return idle();
    case cat_state_walk:
      return sc_cat_walk_around();
    case cat_state_eat:
      return eat();
    case cat_state_sleep:
      return sleep();
    case cat_state_happy:
      return purr();
    case cat_state_angry:
      return rage();
    case cat_state_tired:
      return lie_down_or_get_up();
    case cat_state_ball_play:
      return chase_ball();
  }
}

// Goes by the picture, not the state, so it also holds while she lies hidden in her bed.
bool o_cat::resting() const { return picture == s_cat_sleeping || picture == s_cat_tired; }

// Does nothing if she already shows the pose, so idle() can call it each frame without starting
// the animation over. Returns whether the pose changed.
bool o_cat::enter(Picture pose) {
  if (picture == pose) return false;
  play(pose);
  return true;
}

// Leaves force_eat alone, so a cat sent to the bowl still goes there after calming down. Callers
// that end the errand clear it themselves.
void o_cat::sit() {
  stop_path();
  state = cat_state_idle;
  enter(s_cat_idle);
  animation_speed = pose_speed;
}

/// Anything but sitting and walking makes her forget the bowl.
void o_cat::take_state(CatState next, Picture pose) {
  stop_path();
  // Must come before the new state is set: it acts only on an angry cat, and it ends by making her
  // idle.
  calm_down();
  state = next;
  play(pose);
  animation_speed = pose_speed;
  // doze() uses this as a sound timer and chase_ball() as a count of rounds, so each starts from
  // zero.
  animation_count_ = 0;
  force_eat = false;
}

// Undoes what shake() and rage() did to her position and angle. Without it she would stay where
// the hop left her.
void o_cat::calm_down() {
  if (state != cat_state_angry) return;
  pos = angry_start;
  angle = angry_steps_ = 0;
  sit();
}

void o_cat::send_to_bowl() {
  record._cat_hunger_meter = 0;
  force_eat = true;
}

void o_cat::eat() {
  // The eating animation repeats, sound included, until the meter is full.
  if (at_last_frame() && record._cat_hunger_meter < full_meter) {
    frame = 0;
    played_sound_ = false;
    sc_stop_sound(game, sd_eat_long);
    sc_play_sound(game, sd_eat_long);
  }
  // played_sound_ guards the bite here: food shrinks in one frame of each round, and the restart
  // above clears the flag. The bowl shrinks only when no more than one portion is left.
  if (frame >= 5 && frame < 10 && !std::exchange(played_sound_, true)) {
    auto* bowl = game.first<PetBowl>();
    if (bowl && owned(game, Item::cat_food) <= 1) step_towards(bowl->food_scale, 0.85, 0.025);
  }
  // Eating hastens the next messes, as answer_nature() acts when these meters reach 0.
  approach(record._pee_meter, 0, 0.005);
  approach(record._poop_meter, 0, 0.01);
  // The meter must be tested first, so that it fills in every frame and not just in the last one
  // of the animation. From 0 at a rate of 0.5 it takes 200 steps.
  if (approach(record._cat_hunger_meter, full_meter, 0.5) && at_last_frame()) finish_meal();
}

void o_cat::finish_meal() {
  // Taken before the bowl is looked at, so that owns() tells whether this was the last portion.
  take_item(game, Item::cat_food);
  if (auto* bowl = game.first<PetBowl>(); bowl && !owns(game, Item::cat_food)) bowl->food_alpha = 1;
  sc_set_refresh_stats(game, Item::cat_food);
  take_state(cat_state_happy, s_cat_tap);
  pos += Point{-6, 10} * sf * scale;
  just_ate_ = true;
  sc_stop_sound(game, sd_eat_long);
  sc_play_sound(game, sd_meow);
}

bool o_cat::may_sleep_in_bed() const { return owns(game, Item::cat_bed) && game.exists<o_cat_bed>(); }

void o_cat::go_on_sleeping() {
  goto_bed = may_sleep_in_bed();
  if (!goto_bed) take_state(cat_state_sleep, s_cat_sleeping);
}

void o_cat::send_to_bed() {
  calm_down();
  if (!resting()) state = cat_state_idle;
  stop_path();
  goto_bed = true;
  force_eat = false;
  // An empty meter means a full sleep, since use_bed() lets her out only at full_meter.
  record._cat_energy = 0;
}

// Three phases: she fades out beside the bed, the bed shows her while has_cat is set, and she
// fades in again once she has her energy back and the bed's own cat has faded away. Waiting for
// cat_alpha keeps two cats from showing at once.
void o_cat::use_bed(o_cat_bed& bed) {
  animation_speed = 0;
  if (!bed.has_cat) {
    if (!approach(alpha, 0, 0.1)) return;
    take_state(cat_state_sleep, s_cat_sleeping);
    bed.has_cat = true;
  } else if (record._cat_energy >= full_meter && bed.cat_alpha <= 0 && approach(alpha, 1, 0.1)) {
    goto_bed = bed.has_cat = false;
    sit();
  }
}

void o_cat::doze() {
  approach(record._cat_energy, full_meter, 0.1);
  if (!every(game, animation_count_, 90)) return;
  sc_stop_sound(game, sd_sleep_cat);
  sc_play_sound(game, sd_sleep_cat);
}

void o_cat::sleep() {
  doze();
  if (record._cat_energy < full_meter) return;
  state = cat_state_tired;
  picture = s_cat_tired;
  // Getting up is lying down played backwards, so it starts at the last frame. The picture is set
  // first because frames() depends on it.
  frame = frames() - 1;
  animation_speed = -pose_speed;
}

void o_cat::lie_down_or_get_up() {
  // The sign of the speed tells the two apart: negative is getting up, and sc_cat_behavior()
  // preserves it.
  if (animation_speed < 0) {
    if (frame <= 1) sit();
  } else if (at_last_frame()) {
    take_state(cat_state_sleep, s_cat_sleeping);
  }
}

void o_cat::purr() {
  if (!at_last_frame()) return;
  sit();
  force_eat = false;
  heart_steps_left_ = 72;
}

void o_cat::play_with_ball() {
  take_state(cat_state_ball_play, game.room() == Room::bedroom ? s_bedroom_cat_ball_play : s_living_cat_ball_play);
}

void o_cat::chase_ball() {
  constexpr int rounds = 7;
  animation_speed = 0.25;
  auto* ball = game.first<o_cat_ball>();
  // A round counts only when roll() returns true, and the seventh ends the game. If the ball is
  // gone she stops at once.
  if (ball && (!ball->roll() || ++animation_count_ < rounds)) return;
  if (ball) ball->can_use = true;
  sit();
  force_eat = false;
  sc_play_sound(game, sd_meow);
}

void sc_cat_shake(Game& game) {
  if (auto* cat = game.first<o_cat>()) cat->shake();
}

void o_cat::shake() {
  if (picture != s_cat_idle || alpha < 1 || goto_bed) return;
  stop_path();
  state = cat_state_angry;
  play(s_cat_angry);
  animation_speed = pose_speed;
  // Saved before the shift below, as calm_down() puts her back here.
  angry_start = pos;
  // The angry picture's origin is on the floor.
  pos += Point{-14, 57} * sf * scale;
  // Starts the count over, so the next two taps please her again.
  tap_count_ = 0;
  game.audio.set_gain(sd_cat_angry, 0.7);
  sc_play_sound(game, sd_cat_angry);
}

void o_cat::rage() {
  constexpr double shortest = 50;
  if (approach(angle, -angry_dir_ * 16 * sf, 4 * sf)) angry_dir_ = -angry_dir_;
  angry_steps_ += game.step();
  // The animation swings between frames 5 and 10. The clamp drops any overshoot: 10.3 becomes 10
  // before the speed turns negative.
  if (animation_speed > 0 ? frame >= 10 : animation_speed < 0 && frame <= 5) {
    frame = std::clamp(frame, 5.0, 10.0);
    animation_speed = -animation_speed;
  }
  hop();
  // The tilt goes to one side while the frames run forwards and to the other while they run
  // backwards. Anger ends only with the tilt over, after at least 50 steps.
  const bool upright = animation_speed == 0 || (animation_speed > 0 ? angle >= 0 : angle <= 0);
  if (upright && animation_speed != 0) angle = 0;
  if (upright && at_least(angry_steps_, shortest)) calm_down();
}

// In units of sf times her scale: she starts 57 below angry_start, rises 25 steps of 1.8 to 12,
// then drops 41 to the floor at 53 in about 23 steps. That lands her just before the 50 steps of
// rage() are up.
void o_cat::hop() {
  const double rate = 1.8 * sf * scale.y;
  const double floor = angry_start.y + 53 * sf * scale.y;
  if (at_most(angry_steps_, 25)) {
    pos.y -= rate * game.step();
  } else if (pos.y != floor) {
    approach(pos.y, floor, rate);
    if (floor - pos.y <= 10 * sf) animation_speed = at_last_frame() ? 0 : std::abs(animation_speed);
  }
}

}  // namespace pemma
