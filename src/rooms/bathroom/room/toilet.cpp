/*
 * Turns a tap on the toilet into a visit by the child, or into the dialog that says why not. The
 * paper is checked first, then whether she can play, and last her own state. The visit itself runs
 * in the child, and the toilet only reads her progress back for its bar.
 */
#include "rooms/bathroom/room/toilet.h"

#include "assets/rooms/bathroom/room.h"
#include "assets/sounds.h"
#include "characters/hands.h"
#include "characters/pemma/pemma.h"
#include "core/badges.h"
#include "core/controls/tap_gate.h"
#include "core/controls/touch.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "progression/unlock_effect.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {

o_bathroom_toilet_shadow::o_bathroom_toilet_shadow(Game& owner, Point at) : Object(owner, at, s_bathroom_toilet) {
  if (record._tutorial_bathroom && !game.tutorial_finished())
    sc_create_tutorial_hand(game, game.at_design(hand_spot), 0.6, pointing_down,
                            sc_get_tutorial_value(game, "b_toilet"));
}

// The glow is updated before the early return, so that it keeps moving in frames without a touch.
void o_bathroom_toilet_shadow::update() {
  glow_.update();
  if (!is_touched(*this, TapGate::room | TapGate::child, 2 * factor)) return;
  if (!owns(game, Item::toilet_paper)) {
    offer_paper();
  } else if (!record._can_play) {
    sc_create_gui_dialog_external(game, dlg_out_of_energy);
  } else {
    call_child();
  }
}

// During the tutorial nothing is for sale: lack of energy is the first reason given, and the
// tutorial itself the second.
void o_bathroom_toilet_shadow::offer_paper() {
  if (game.tutorial_finished()) {
    sc_flurry(game, "Tried to buy Toilet Paper");
    offer_unless_owned(game, Item::toilet_paper);
  } else if (!refuse_without_energy(game)) {
    refuse_during_tutorial(game);
  }
}

// If she is not fully visible or already sits there, the tap clicks and does no more. The sleepy
// check comes later, so a sitting child is not told to rest. goto_poop is set ahead of start(), so
// that it is in place when the idle state begins.
void o_bathroom_toilet_shadow::call_child() {
  auto* child = game.first<o_pemma>();
  if (!child || child->asleep()) return sc_create_gui_dialog_external(game, dlg_must_rest);
  sc_play_sound(game, sd_click);
  if (!child->fully_visible() || child->sits_on_toilet()) return;
  if (child->sleepy()) return sc_create_gui_dialog_external(game, dlg_must_rest);

  child->goto_poop = true;
  child->start(pemma_state_idle);
  sc_flurry(game, "Used the Toilet");
  sc_play_sound(game, sd_bathroom_cheer);
  glow_.mark_used();
  sc_hide_gui_hand(game);
  remove_hands(game, hand_tutorial_pointer);
}

void o_bathroom_toilet_shadow::draw(Canvas& canvas) {
  draw_stock_badge(canvas, at_factor(1269, 646), owned(game, Item::toilet_paper), 0.9);
  glow_.draw(canvas);
  if (record._energy_amount <= 0) sc_draw_energy_icon_unavailable(game, canvas, pos);
  sc_draw_unlock_effect(game, canvas, *this);
}

// Her own step count drives the bar, so it shows only while she actually sits, and fades with her.
std::optional<Activity> o_bathroom_toilet_shadow::progress() const {
  const auto* child = game.first<o_pemma>();
  if (!child || child->state != pemma_state_on_toilet) return {};
  return Activity{.label = "Toilet", .current = child->steps, .max = o_pemma::frames_on_toilet, .alpha = child->alpha};
}

std::optional<Point> o_bathroom_toilet_shadow::bar_anchor() const { return pos + Point{0, 140 * sf}; }

}  // namespace pemma
