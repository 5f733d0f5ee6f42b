/*
 * Decides, frame by frame, what the child does while she is idle. The steps run in a fixed order,
 * and one that returns true ends the frame; the others adjust timers, the pose or the state and
 * let the chain go on. shows_tiredness sets the standing or tired picture early, and later steps
 * read from that picture whether she looks tired.
 */
#include <cmath>

#include "assets/characters/mom.h"
#include "assets/characters/pemma.h"
#include "characters/cat/cat.h"
#include "characters/cat/messes.h"
#include "characters/hands.h"
#include "characters/mom/mom.h"
#include "characters/pemma/behaviour.h"
#include "characters/surroundings.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "core/save.h"
#include "services/analytics.h"

namespace pemma::behaviour {
namespace {

// The value of tiredness() is energy rather than fatigue: rest raises it towards 1, and at 0.34 or
// below she looks tired.
constexpr double tired_below = 0.34;

bool looks_tired(const o_pemma& her) { return her.picture == s_pemma_tired; }

/// Starts a state; true, for the callers that have nothing more to decide then.
bool turn_to(o_pemma& her, PemmaState next) {
  her.state = next;
  return true;
}

PemmaState random_mood(Game& game) {
  return game.random.pick({pemma_state_happy, pemma_state_laugh_long, pemma_state_says_no, pemma_state_funny_face,
                           pemma_state_funny_face2, pemma_state_dance, pemma_state_kiss, pemma_state_peekaboo,
                           pemma_state_laugh, pemma_state_giggle, pemma_state_jump, pemma_state_clap_alt,
                           pemma_state_think});
}

// A tired child rubs her eyes for 200 of every 700 frames.
void rub_eyes_now_and_then(o_pemma& her) {
  Game& game = her.game;
  // The countdown runs from 500 down to -200 and starts over; she rubs her eyes while it is at or
  // below 0. It keeps running while she dozes on her feet, but leaves that pose alone.
  const bool spell_over = game.approach(her.pemma_tired_cooldown, -200, 1);
  if (spell_over) her.pemma_tired_cooldown = 500;
  if (her.sleepy()) return;
  if (!at_most(her.pemma_tired_cooldown, 0)) {
    her.enter(s_pemma_stand_idle);
  } else if (her.enter(s_pemma_tired) && game.random.one_in(6)) {
    // The call to enter is true just on the frame the pose begins, so the one-in-six chance is
    // taken once per spell and not on each of its frames.
    sc_set_mom_stats(game, game.random.pick({sd_she_is_sleepy, sd_take_her_to_bed}));
  }
}

// True when a dozing child has regained enough energy, so that her yawn ends the frame. A child
// who is still tired gets false and goes on with the rest of idle.
bool shows_tiredness(o_pemma& her) {
  if (!her.record._can_play) return false;
  if (tiredness(her.record) <= tired_below) {
    rub_eyes_now_and_then(her);
    return false;
  }
  if (her.sleepy()) return turn_to(her, pemma_state_yawn);
  her.enter(s_pemma_stand_idle);
  return false;
}

// Works during an eye-rubbing spell, until _tutorial_bed is set. The test for an existing hand
// keeps it from creating another one each frame.
void point_at_bed(o_pemma& her) {
  Game& game = her.game;
  if (!looks_tired(her) || her.record._tutorial_bed || !game.tutorial_finished() || !her.record._can_play) return;
  const auto* bed = game.first<ChildsBed>();
  if (bed && !game.exists<o_gui_hand>() &&
      !blocked(game, TapGate::inventory | TapGate::old_room_button | TapGate::old_dialog))
    game.create<o_gui_hand>(bed->body.pos, hand_tap_to_rest);
}

void rest(o_pemma& her) {
  // From 0 it takes 1428 steps to reach 0.34; once past that, shows_tiredness ends the doze with a
  // yawn.
  if (her.sleepy() && her.fully_visible()) her.game.approach(tiredness(her.record), 1, 1.0 / 4200);
  if (tiredness(her.record) > 0 && !blocked(her.game, TapGate::old_dialog)) her.must_sleep = false;
}

bool feels_a_need(o_pemma& her) {
  const Room room = her.game.room();
  if (her.sleepy()) return false;
  if (room == Room::kitchen && her.game.exists<TableFood>()) return turn_to(her, pemma_state_hungry);
  if (room == Room::bathroom && her.record._mood[need_hygiene].level <= 0)
    return turn_to(her, pemma_state_needs_toilet);
  return false;
}

// The countdown stays at 0 while she complains, which tells that state why she is in it.
bool objects_to_mess(o_pemma& her) {
  // Patience drains while a mess exists and pauses when there is none. At 0 she complains; back in
  // idle, the 0 found here becomes a fresh 670, or she would complain again at once.
  double& patience = her.request_prop_clean_cooldown;
  if (her.sleepy()) return false;
  if (patience == 0) {
    patience = o_pemma::frames_to_notice_mess;
    return false;
  }
  return her.game.exists<o_mess>() && her.game.approach(patience, 0, 1) && turn_to(her, pemma_state_says_no);
}

void wait_for_car(o_pemma& her) {
  Game& game = her.game;
  auto* road = game.first<CarRoad>();
  if (!road || game.exists<RideOnCar>() || game.exists<o_mom>() || blocked(game, TapGate::narrator)) return;
  if (!game.approach(her.steps_to_spawn_car, 0, 1)) return;
  her.steps_to_spawn_car = o_pemma::frames_between_cars;
  road->send_car();
}

void let_mom_admire(Game& game, PemmaState mood) {
  if (mood == pemma_state_peekaboo) {
    sc_set_mom_stats(game, sd_peek_a_boo);
  } else if (mood != pemma_state_says_no) {
    sc_set_mom_stats(game, game.random.pick({sd_aww_cute, sd_cute, sd_pretty}));
  }
}

bool tickle_is_due(const Record& record) { return record._tutorial_toy && !record._tutorial_boo; }

bool answers_tap(o_pemma& her) {
  Game& game = her.game;
  if (!Usc_clicked(game) || her.sleepy() || !her.fully_visible() || !sc_is_touching_pemma(game)) return false;
  if (blocked(game, TapGate::room)) return false;

  sc_flurry(game, "Played with Pemma");
  her.state = random_mood(game);
  her.ballplay_cooldown = o_pemma::frames_between_ball_games;
  if (game.random.one_in(8)) let_mom_admire(game, her.state);
  // The tutorial waits for a whole peek-a-boo, so one that was cut short is played again.
  if (tickle_is_due(her.record)) {
    her.state = pemma_state_peekaboo;
    mark_done(game, her.record._tutorial_pemma_touch);
  }
  return true;
}

void have_happy_moment(o_pemma& her) {
  // Runs before act_when_bored clears the count, so a wait of exactly 120 still gets its
  // one-in-three chance.
  const bool due = her.steps > 0 && std::fmod(her.steps, 120) == 0;
  if (due && !looks_tired(her) && !her.sleepy() && her.game.random.one_in(3)) her.state = pemma_state_happy;
}

bool may_act(const o_pemma& her) {
  const auto* cat = her.game.first<o_cat>();
  return her.game.room() != Room::kitchen && !(cat && cat->state == cat_state_walk);
}

/// What she would rather do than walk.
std::optional<PemmaState> whim(o_pemma& her) {
  Game& game = her.game;
  if (looks_tired(her) && game.random.coin()) return pemma_state_yawn;
  if (her.record.dirt_number >= 6 && game.random.one_in(5)) return pemma_state_bad_breath;
  // During the tutorial she plays ball while the narrator gate blocks; afterwards the cooldown has
  // to reach 0.
  if (game.tutorial_finished() ? her.ballplay_cooldown == 0 : blocked(game, TapGate::narrator))
    return pemma_state_ball_play;
  if (game.tutorial_finished() && game.random.one_in(9)) return random_mood(game);
  return std::nullopt;
}

// The wait is drawn anew between 120 and 240 after each action, and stands still while a shopping
// trolley is there.
void act_when_bored(o_pemma& her) {
  if (!at_least(her.steps, her.steps_for_action)) {
    if (!her.game.exists<ShoppingTrolley>()) her.steps += her.game.step();
    return;
  }
  her.steps = 0;
  her.steps_for_action = her.game.random.whole(120, 240);
  if (const auto next = whim(her)) {
    her.state = *next;
  } else {
    start_walk(her);
  }
}

}  // namespace

// Lets a tap cut these states short while the tickle is due. The idle state is absent from the
// list because idle calls answers_tap itself.
void await_tickle(o_pemma& her) {
  const bool interruptible =
      is_one_of(her.state, {pemma_state_sad, pemma_state_says_no, pemma_state_walk, pemma_state_happy, pemma_state_yawn,
                            pemma_state_ball_play, pemma_state_bad_breath, pemma_state_afraid});
  if (tickle_is_due(her.record) && interruptible) answers_tap(her);
}

// Of the steps that do not end the frame, a later one overrules an earlier one.
void idle(o_pemma& her) {
  // An errand goes first, so needs, request timers and boredom stand still until it is over.
  if (run_errand(her) || shows_tiredness(her)) return;
  point_at_bed(her);
  rest(her);
  if (feels_a_need(her)) return;
  run_request_timers(her);
  if (objects_to_mess(her)) return;
  wait_for_car(her);
  if (answers_tap(her)) return;
  have_happy_moment(her);
  if (her.sleepy()) {
    doze_standing(her);
  } else if (may_act(her)) {
    act_when_bored(her);
  }
}

}  // namespace pemma::behaviour
