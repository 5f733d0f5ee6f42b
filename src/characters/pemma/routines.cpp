/*
 * Takes her through sleeping, waking and using the toilet. Waking and the end of a toilet visit
 * share fade_over_to, which hides her move from furniture to floor, and the work after it runs
 * only in the frame when it returns true. on_toilet hands over to toilet_done by setting her
 * state, and the visit is rewarded only after that second state has faded out.
 */
#include "assets/characters/pemma.h"
#include "characters/hands.h"
#include "characters/pemma/behaviour.h"
#include "core/controls/timers.h"
#include "core/needs.h"
#include "core/save.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "progression/rewards.h"
#include "tutorial/narrator.h"

// Sleep and the toilet.

namespace pemma::behaviour {
namespace {

void snore(o_pemma& her) {
  if (!every(her.game, her.state_steps, 100)) return;
  // Stops the old snore first, so that two never overlap.
  sc_stop_sound(her.game, sd_snoring_pemma);
  sc_play_sound(her.game, sd_snoring_pemma);
}

void breathe_out_z(o_pemma& her, Point from) {
  if (her.at_last_frame() && !her.game.low_quality()) her.sleep_particles.emit(from);
}

/// Holds her pose while she fades out, and then stands her at a spot. True in that frame.
bool fade_over_to(o_pemma& her, Point spot) {
  her.animation_speed = 0;
  // From full alpha this takes about 20 calls, 0.05 at a time.
  if (!her.game.approach(her.alpha, 0, 0.05)) return false;
  finish(her);
  her.place_at(her.game.at_factor(spot));
  her.alpha = 1;
  return true;
}

void reward_toilet_visit(Game& game) {
  // The first visit also moves the tutorial on; the flag is set last, so this block runs once.
  if (!game.record._tutorial_toilet) {
    mark_hint_taken(game, "b_toilet");
    sc_create_tutorial(game, tut_bathroom2);
    mark_done(game, game.record._tutorial_toilet);
  }
  sc_play_sound(game, sd_toilet_done);
  sc_set_request_reward(game, request_use_toilet);
  sc_set_refresh_stats(game, Item::toilet_paper);
  take_item(game, Item::toilet_paper);
  sc_spawn_star(game, {game.room_size.x / 2 + 150 * sf, game.room_size.y - 200 * sf}, character_pemma);
}

}  // namespace

void asleep(o_pemma& her) {
  Game& game = her.game;
  if (begin(her, s_pemma_sleep)) her.ballplay_cooldown = o_pemma::frames_between_ball_games;
  snore(her);
  if (game.room() != Room::bedroom) return;
  // Above 0.95 tiredness no Z rises here, unless _can_play is unset.
  if (tiredness(her.record) <= 0.95 || !her.record._can_play)
    breathe_out_z(her, game.at_factor(945, 642) + Point{34, 23} * sf);
  if (!game.curtain_idle()) game.effects.clear();
}

void doze_standing(o_pemma& her) {
  snore(her);
  if (her.fully_visible()) breathe_out_z(her, her.pos - Point{0, 196 * sf * her.scale.y});
}

void waking(o_pemma& her) {
  if (begin(her, s_pemma_waking, sd_waking)) her.pos = her.game.at_factor(spot::sitting_up);
  if (!her.at_last_frame() || !fade_over_to(her, spot::beside_bed)) return;
  her.must_sleep = false;
  her.walk.last_point = 2;
}

void on_toilet(o_pemma& her) {
  if (her.enter(s_pemma_toilet_idle)) {
    her.steps = 0;
    her.ballplay_cooldown = o_pemma::frames_between_ball_games;
  }
  keep_playing(her.game, sd_bathroom_pee);
  if (every(her.game, her.steps, o_pemma::frames_on_toilet)) her.state = pemma_state_toilet_done;
}

void toilet_done(o_pemma& her) {
  if (her.enter(s_pemma_toilet_happy)) sc_play_sound(her.game, sd_laugh);
  // The steps are counted up first and the fade starts only when they reach frames_of_pride.
  // Everything below therefore runs once, at the end of the fade.
  if (!her.game.approach(her.steps, frames_of_pride, 1) || !fade_over_to(her, spot::beside_toilet)) return;
  her.goto_poop = false;
  her.steps = 0;
  sc_stop_sound(her.game, sd_bathroom_pee);
  reward_toilet_visit(her.game);
}

}  // namespace pemma::behaviour
