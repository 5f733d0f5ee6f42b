/*
 * Moves the customer up to the counter and plays her poses, sounds and spoken lines. Reactions
 * come from outside through approve, refuse and clap, which share react: it shows the pose and
 * starts a countdown that update watches. When the countdown ends, the pose still runs to its last
 * frame before she goes back to idling, and the wait for her next pondering begins there.
 */
#include "minigames/icecream/customer.h"

#include <algorithm>

#include "assets/sounds.h"
#include "characters/pemma/pemma.h"
#include "flow/sound.h"

namespace pemma {
namespace {

constexpr double idle_speed = 1.0 / 3;
constexpr double pose_speed = 0.25;
constexpr double happy_frames = 100;
constexpr double sad_frames = 70;
constexpr double frames_until_thinking = 120;
constexpr double thinking_frames = 90;
constexpr double first_ponder_frame = 2;
constexpr double last_ponder_frame = 8;

Colour grey_of(double brightness) {
  const auto level = static_cast<std::uint8_t>(brightness);
  return {level, level, level};
}

}  // namespace

o_icecream_pemma::o_icecream_pemma(Game& owner)
    : Object(owner, {owner.room_size.x / 2, 1013 * factor}, s_icecream_idle) {
  visible = false;
  scale = 0.5;
  tint = grey_of(150);
}

void o_icecream_pemma::update() {
  greet();
  come_closer();
  if (reaction_.ran_out(game)) change_to_idle_ = true;
  if (change_to_idle_ && at_last_frame()) {
    play(s_icecream_idle);
    change_to_idle_ = false;
    until_thinking_.start(frames_until_thinking);
  }
  think();

  animation_speed = picture == s_icecream_idle ? idle_speed : pose_speed;
  if (backwards_) animation_speed = -pose_speed;
  if (picture == s_icecream_clap) {
    keep_playing(game, sd_clap);
  } else {
    sc_stop_sound(game, sd_clap);
  }
}

void o_icecream_pemma::greet() {
  if (greeted_ || game.curtain.cover > 0) return;
  // Set even when nothing is said, so that the record, which the game marks during a first play,
  // cannot bring on a late greeting.
  greeted_ = true;
  if (record._tutorial_initial_icecream) say(game.random.pick({sd_icecream_hello, sd_icecream_wow}));
}

void o_icecream_pemma::come_closer() {
  approach(scale.x, 1, 0.025 * factor);
  scale.y = scale.x;
  tint = grey_of(100 + 155 * scale.x);
}

// until_thinking_ starts only when a reaction has given way to idling, so she ponders at most once
// after a reaction and not before the first.
void o_icecream_pemma::think() {
  if (until_thinking_.ran_out(game)) {
    play(s_icecream_think);
    thinking_.start(thinking_frames);
    say(game.random.pick({sd_icecream_hmm, sd_icecream_what_next}));
  }
  if (picture != s_icecream_think) return;
  // Until thinking_ is due, the frames swing between 2 and 8; after that they run forwards to the
  // end and she idles again.
  if (thinking_.due(game)) {
    backwards_ = false;
    if (at_last_frame()) play(s_icecream_idle);
  } else if (backwards_ ? frame <= first_ponder_frame : frame >= last_ponder_frame) {
    frame = std::clamp(frame, first_ponder_frame, last_ponder_frame);
    backwards_ = !backwards_;
  }
}

void o_icecream_pemma::approve() {
  if (picture == s_icecream_happy || picture == s_icecream_clap) return;
  react(s_icecream_happy, happy_frames);
  say(game.random.pick({sd_icecream_delicious, sd_icecream_yummy}));
}

void o_icecream_pemma::refuse() {
  react(s_icecream_sad, sad_frames);
  if (!game.audio.is_playing(sd_icecream_no)) say(sd_icecream_no);
}

void o_icecream_pemma::clap(double duration) { react(s_icecream_clap, duration); }

void o_icecream_pemma::react(Picture pose, double duration) {
  play(pose);
  reaction_.start(duration);
  // Leftovers of the previous pose must go: a running wait would break in with pondering, and a
  // pending change to idle would end this pose early.
  until_thinking_.stop();
  change_to_idle_ = backwards_ = false;
}

void o_icecream_pemma::say(Sound line) {
  sc_stop_all_pemma_sounds(game);
  for (const Sound said : customer_lines) sc_stop_sound(game, said);
  sc_play_sound(game, line);
}

void o_icecream_pemma::draw_behind_stall(Canvas& canvas) const {
  Look shown = look();
  if (picture != s_icecream_idle && picture != s_icecream_think) shown.scale = scale * 0.97;
  canvas.draw(picture, pos, shown);
}

}  // namespace pemma
