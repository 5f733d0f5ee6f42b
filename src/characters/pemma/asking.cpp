/*
 * Acts out what the child wants: a wish, a refusal, hunger or the need for the toilet. One timer
 * shows the current wish by putting her into the request state, which ponders and then hands her
 * on to the happy state; another replaces the wish with a new one. The wish and the mess she
 * points out are kept on her, where the drawing reads them for her bubble. Several of these states
 * also give mom a line, which she may decline.
 */
#include "assets/characters/mom.h"
#include "assets/characters/pemma.h"
#include "characters/cat/messes.h"
#include "characters/mom/mom.h"
#include "characters/pemma/behaviour.h"
#include "core/controls/tap_gate.h"
#include "core/controls/timers.h"
#include "core/save.h"
#include "core/top_bar.h"
#include "core/tutorials.h"
#include "flow/sound.h"

// The states in which she wants something of the player.

namespace pemma::behaviour {
namespace {

constexpr double frames_between_showings = 920;
constexpr double frames_to_reminder = 660;

/// Six times in ten she keeps to what the player has unlocked.
bool is_modest(Game& game) { return game.random.whole(1, 10) <= 6; }

void draw_until_unlocked(Game& game, Wish& wish) {
  // Only the rooms she lives in are sure to have something.
  while (child_lives_in(game.room()) && !sc_is_request_unlocked(game, wish.current))
    wish.current = sc_get_request_item_sprite(game);
}

// In the other four cases of ten the first draw stands, even if it is still locked.
void draw_first_request(Game& game, Wish& wish) {
  wish.current = sc_get_request_item_sprite(game);
  if (is_modest(game)) draw_until_unlocked(game, wish);
}

void replace_request(Game& game, Wish& wish) {
  // A fresh Wish supplies the interval, so its length is set in one place, the type's own default.
  wish.request_reset_steps = Wish{}.request_reset_steps;
  // Overwrites whatever was left of mom's wait: 1500 frames after a recent visit become 660, so
  // that her reminder follows the new wish.
  game.record.mom_cooldown = frames_to_reminder;
  wish.current = sc_get_request_item_sprite(game);
  if (is_modest(game)) {
    draw_until_unlocked(game, wish);
  } else {
    while (wish.current == wish.previous_completed) wish.current = sc_get_request_item_sprite(game);
  }
}

/// Swings the thinking pose to and fro for a time, then plays it through. True at its end.
bool ponder(o_pemma& her, double frames) {
  // Has an effect on the first frame alone. Afterwards the pose swings between pictures 2 and 8
  // until the time is up, then runs on past 8 to its end. This relies on the state being marked as
  // swinging in state_rules, or the backward speed would be reset each frame.
  begin(her, s_pemma_stand_thinking, sd_request);
  const bool thought_enough = her.game.approach(her.state_steps, frames, 1);
  if (!runs_forwards(her)) {
    if (her.frame <= 2) turn_at(her, 2, 1);
  } else if (!thought_enough && her.frame >= 8) {
    turn_at(her, 8, -1);
  }
  return thought_enough && her.at_last_frame();
}

bool lies_about(const Game& game, Request mess) {
  // Whatever is not request_clean_poop is looked up as pee, so request_none has to be ruled out
  // first, as says_no does.
  return mess == request_clean_poop ? game.exists<o_poop>() : game.exists<o_pee>();
}

void choose_mess_to_point_out(o_pemma& her) {
  Game& game = her.game;
  if (game.random.one_in(5))
    sc_set_mom_stats(game, game.random.pick({sd_clean_quickly, sd_ee_be_quick, sd_oh_no_mimsa, sd_its_stinking}));
  std::vector<Request> messes;
  for (const Request mess : {request_clean_poop, request_clean_pee})
    if (lies_about(game, mess)) messes.push_back(mess);
  // With no mess about, the request stays cleared, as says_no left it on entry.
  if (!messes.empty()) her.clean_up_request = game.random.pick(messes);
}

void introduce_room_shortcuts(Game& game) {
  // needs_toilet calls this every frame. While the narrator blocks taps the flag stays unset, so
  // the introduction is put off rather than lost.
  if (game.record._tutorial_request_toilet || blocked(game, TapGate::narrator)) return;
  mark_done(game, game.record._tutorial_request_toilet);
  for (const HudButton button : {HudButton::bathroom, HudButton::kitchen, HudButton::living})
    puff_top_bar_padlock(game, button);
  sc_create_tutorial(game, tut_kitchen3);
}

}  // namespace

void run_request_timers(o_pemma& her) {
  Game& game = her.game;
  Wish& wish = her.wish;
  if (!game.tutorial_finished() || !her.record._can_play) return;
  if (game.approach(wish.request_item_steps, 0, 1)) {
    wish.request_item_steps = frames_between_showings;
    // A wish already drawn is kept from one showing to the next, until it is fulfilled or the
    // reset timer replaces it.
    if (wish.current == request_none) draw_first_request(game, wish);
    her.state = pemma_state_request;
  }
  // The bubble reads the current wish as it is drawn, so a replacement during a showing changes it
  // at once.
  if (game.approach(wish.request_reset_steps, 0, 1)) replace_request(game, wish);
}

void request(o_pemma& her) {
  constexpr double frames = 120;
  if (ponder(her, frames)) {
    sc_stop_all_pemma_sounds(her.game);
    her.state = pemma_state_happy;
  } else if (her.state_steps == frames) {
    // Once the time is up she is sent forwards from where she is: at picture 6 on the way back she
    // goes straight to the end, without returning to 2 first. tutorial_request lacks this and
    // swings back first.
    turn_at(her, her.frame, 1);
  }
}

void tutorial_request(o_pemma& her) {
  if (ponder(her, 80)) finish(her);
}

void says_no(o_pemma& her) {
  // With the cooldown run out she refuses for three loops and may point out a mess; otherwise she
  // shakes it off in one.
  const bool complains = her.request_prop_clean_cooldown == 0;
  if (begin(her, s_pemma_saying_no)) {
    her.clean_up_request = request_none;
    if (complains) choose_mess_to_point_out(her);
  }
  cue(her, 1, sd_saying_no);
  // She stops early once the mess she points out is gone.
  const bool cleaned = her.clean_up_request != request_none && !lies_about(her.game, her.clean_up_request);
  if (cleaned || looped(her, complains ? 3 : 1)) {
    her.clean_up_request = request_none;
    her.stand();
  }
}

void hungry(o_pemma& her) {
  Game& game = her.game;
  // True on entry alone, so mom is asked once for each bout of hunger.
  if (begin(her, s_pemma_point_mouth, sd_aaa_aaa)) sc_set_mom_stats(game, sd_she_is_hungry);
  if (every(game, her.state_steps, 120)) keep_playing(game, sd_aaa_aaa);
  // In the kitchen, or before the feeding tutorial is done, the pose does not end by itself;
  // something else has to change her state.
  if (her.at_last_frame() && game.room() != Room::kitchen && her.record._tutorial_feed) finish(her);
}

void needs_toilet(o_pemma& her) {
  Game& game = her.game;
  if (begin(her, s_pemma_need_toilet) && game.random.one_in(6))
    sc_set_mom_stats(game, game.random.pick({sd_oooh, sd_her_tummy_hurts}));
  introduce_room_shortcuts(game);
  keep_playing(game, sd_tensed);
  // After the tutorial's peek-a-boo, only the happiness potion relieves her.
  const bool waits_for_potion = her.record._tutorial_boo && !her.record._tutorial_happiness_potion;
  // The count advances only on frames at the last picture. The potion is tested last, so the count
  // goes on even while she has to wait for it.
  if (her.at_last_frame() && game.approach(her.state_steps, 3, 1) && !waits_for_potion) finish(her);
}

}  // namespace pemma::behaviour
