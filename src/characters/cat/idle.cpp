/*
 * Handles what a sitting cat does each frame: hearts, meows, messes, wishes, tiredness, hunger and
 * taps, and finally a turn or a walk. idle() calls these in a fixed order, and those that change
 * her state end her idling. Most needs are meters that sink towards 0 and act there, and they
 * stand still while she does something else. The shop tap is the exception, as update() checks it
 * in every state.
 */
#include "assets/characters/cat.h"
#include "characters/cat/cat.h"
#include "characters/cat/messes.h"
#include "characters/pemma/pemma.h"
#include "characters/surroundings.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "core/controls/timers.h"
#include "core/needs.h"
#include "core/offers.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "services/analytics.h"

// The cat's needs, wishes and taps, which she attends to only while she sits.

namespace pemma {
namespace {

constexpr TapGate cat_gate = TapGate::room | TapGate::old_dialog | TapGate::reward_prop;

Request sc_cat_get_request_item_sprite(Game& game) {
  if (game.room() == Room::kitchen) return request_cat_food;
  return game.random.pick({request_cat_food, request_cat_ball, request_cat_bed});
}

/// One thing at a time: she makes no new mess while a hand explains how to clean the first.
bool first_mess_awaits_cleaning(const Game& game) {
  // Once the tutorial flag for a kind of mess is set, that kind no longer holds up new ones.
  return (!game.record._tutorial_pee && game.exists<o_pee>()) || (!game.record._tutorial_poop && game.exists<o_poop>());
}

}  // namespace

void o_cat::idle() {
  enter(s_cat_idle);
  shower_hearts();
  // Before she is bought she only sits: no needs, no wishes, no walks.
  if (!owns(game, Item::cat)) return;

  const auto* child = game.first<o_pemma>();
  const bool child_has_the_word = child && child->shows_bubble();
  if (!child_has_the_word) meow_now_and_then();
  if (game.tutorial_finished()) answer_nature();
  if (game.tutorial_finished() && cat_wishes_in(game.room()) && !child_has_the_word) run_wish_timers();
  if (game.curtain_idle()) tire();
  if (record._tutorial_kitchen) approach(record._cat_hunger_meter, 0, 0.01);
  answer_tap();
  // tire() or answer_tap() may just have given her something else to do, which a turn or a walk
  // would spoil.
  if (state != cat_state_idle || goto_bed) return;

  // A chance of one in five every 80 steps, so she turns about once in 400. The timer comes first,
  // so that the dice are rolled only when it is due.
  if (every(game, since_turn_, 80) && game.random.one_in(5)) scale = scale.mirrored();
  const bool way_is_free = !child || child->state != pemma_state_walk;
  // The walk timer stands still while the child walks, but being sent to the bowl overrides both.
  if (force_eat || (way_is_free && approach(steps_, steps_for_action_, 1))) start_walk();
}

void o_cat::shower_hearts() {
  if (heart_steps_left_ == 0) return;
  approach(heart_steps_left_, 0, 1);
  // The 72 steps that purr() grants give about 6 hearts, or 3 at low quality.
  if (!every(game, since_heart_, game.low_quality() ? 24 : 12)) return;
  const double across = game.random.whole(-18 * factor, 18 * factor);
  heart_particles_.emit(pos + Point{across, -game.library.origin(picture).y});
}

void o_cat::meow_now_and_then() {
  constexpr double frames_between_meows = 720;
  constexpr double quiet_frames_after = 120;
  // Starts a round of 720 steps. The meow comes when 120 are left, so 600 steps after the start,
  // and never right after she appears.
  if (request_cooldown_ == 0) {
    request_cooldown_ = frames_between_meows;
    played_sound_ = false;
    return;
  }
  approach(request_cooldown_, 0, 1);
  if (request_cooldown_ <= quiet_frames_after && !std::exchange(played_sound_, true)) sc_play_sound(game, sd_meow);
}

void o_cat::answer_nature() {
  // The meter waits at 0 until the curtain is idle and no first mess lies about, and only then
  // refills. From 100 it takes 5400 steps for pee (54 per point) and 6300 for poop.
  const auto is_due = [&](double& meter, double frames_per_point) {
    if (!approach(meter, 0, 1 / frames_per_point) || !game.curtain_idle() || first_mess_awaits_cleaning(game))
      return false;
    meter = full_meter;
    return true;
  };
  if (is_due(record._pee_meter, 54)) sc_create_pee(*this);
  if (is_due(record._poop_meter, 63)) sc_create_poop(*this);
}

void o_cat::run_wish_timers() {
  // The shorter matter of showing: each round lets draw_gui() present the bubble again, and a wish
  // is picked only if there is none.
  if (approach(wish.request_item_steps, 0, 1)) {
    wish.request_item_steps = Wish{}.request_item_steps;
    if (wish.current == request_none) wish.current = sc_cat_get_request_item_sprite(game);
  }
  if (approach(wish.request_reset_steps, 0, 1)) {
    wish.request_reset_steps = Wish{}.request_reset_steps;
    // Replaces the wish even if it was not granted. Only the living room avoids the wish completed
    // last: the kitchen offers nothing but food, so the loop could run forever there.
    do wish.current = sc_cat_get_request_item_sprite(game);
    while (game.room() == Room::living && wish.current == wish.previous_completed);
  }
}

void o_cat::tire() {
  if (record._cat_energy > 0) {
    // A full meter lasts 5000 steps at 0.02, but 4000 when she is starving.
    if (record._tutorial_kitchen) approach(record._cat_energy, 0, record._cat_hunger_meter <= 0.33 ? 0.025 : 0.02);
    return;
  }
  const auto* bowl = game.first<PetBowl>();
  // She does not lie down on top of the bowl; she stays idle until a walk takes her away.
  if (game.room() == Room::living && bowl && is_near(bowl->body.pos, 12 * factor)) return;
  goto_bed = may_sleep_in_bed();
  if (!goto_bed) take_state(cat_state_tired, s_cat_tired);
}

void o_cat::answer_tap() {
  constexpr int taps_she_enjoys = 2;
  if (!game.input.pressed || !is_near(game.input.pointer) || blocked(game, cat_gate)) return;
  // The first two taps please her, the third makes her angry, and shake() sets the count back to
  // 0.
  if (tap_count_ < taps_she_enjoys) {
    ++tap_count_;
    sc_flurry(game, "Played with Cat");
    sc_set_refresh_stats(game, Item::cat);
    sc_play_sound(game, sd_meow);
    take_state(cat_state_happy, s_cat_tap);
  } else {
    sc_flurry(game, "Made Cat angry");
    // shake() bypasses take_state(), so the errand to the bowl has to be dropped here.
    force_eat = false;
    shake();
  }
}

void o_cat::offer_for_sale() {
  if (!Usc_clicked(game) || !touch_box(scale.y).contains(game.input.pointer)) return;
  // The tutorial question comes up only for a tap that has passed the gate.
  if (!blocked(game, cat_gate - TapGate::shop) && !ask_to_finish_tutorial(game)) offer_to_own(game, Item::cat);
}

}  // namespace pemma
