/*
 * Runs the frog as a small state machine whose state is the picture shown. While it sits, it
 * counts the frames to its next croak and leap. Once it leaps, each finished animation brings on
 * the next picture, until the sitting one returns and the position catches up.
 */
#include "outdoors/pool/frog.h"

#include <algorithm>
#include <array>

#include "assets/outdoors/pool.h"
#include "assets/sounds.h"
#include "core/controls/timers.h"
#include "outdoors/pool/layers.h"
#include "outdoors/pool/swimmer.h"
#include "outdoors/soft_sounds.h"
#include "services/analytics.h"

namespace pemma {
namespace {

/// The way is drawn into these pictures, so the frog itself moves only once it has landed.
constexpr std::array jump{s_pool_frog_jump_preparation, s_pool_frog_jump_off_ground, s_pool_frog_jump_mid_air,
                          s_pool_frog_jump_landing, s_pool_frog_idle};
constexpr double jump_length = 457 * sf;
constexpr double frames_between_croaks = 200;
constexpr double frames_between_jumps = 550;

}  // namespace

o_pool_frog::o_pool_frog(Game& owner)
    : Plaything(owner, owner.at_design(1391, 606), s_pool_frog_idle, owner.record._tutorial_pool_frog) {
  depth = pool_layer::frog;
}

void o_pool_frog::update() {
  if (picture == s_pool_frog_idle) {
    sit();
  } else if (at_last_frame()) {
    next_stage_of_jump();
  }
  animation_speed = picture == s_pool_frog_idle ? 1.0 / 3 : 0.25;
}

void o_pool_frog::sit() {
  glow.update();
  if (every(game, steps_, frames_between_croaks)) {
    keep_playing_softly(game, sd_frog, 0.4);
    scale = scale.mirrored();
  }

  // The count stops at 550 and stays there, so a leap that falls due while taps are blocked, or
  // while the pointer is on her, follows as soon as neither holds.
  const bool restless = approach(jump_steps_, frames_between_jumps, 1) && !blocked(game, TapGate::room);
  if (!(tapped() || restless) || sc_is_touching_pool_pemma_idle(game)) return;
  if (tapped()) sc_flurry(game, "Clicked on Pool Frog");
  glow.mark_used();
  jump_steps_ = 0;
  // Each croak mirrors the frog, so it has to be turned towards the other stone before it leaps.
  scale.x = on_left_stone_ ? -1 : 1;
  play(jump.front());
}

void o_pool_frog::next_stage_of_jump() {
  // update() comes here only with a jumping picture, never the idle one that ends the table, so
  // there is a next entry.
  play(*std::next(std::ranges::find(jump, picture)));
  if (picture == s_pool_frog_jump_off_ground) sc_play_sound(game, sd_gui_woosh);
  if (picture != s_pool_frog_idle) return;
  pos.x += on_left_stone_ ? jump_length : -jump_length;
  on_left_stone_ = !on_left_stone_;
}

}  // namespace pemma
