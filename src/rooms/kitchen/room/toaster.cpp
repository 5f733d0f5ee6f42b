/*
 * Runs a three-phase toasting cycle off the picture's own frame counter. An accepted tap spends a
 * bread and starts the lever, update() steps the frame until it reaches an end and then moves the
 * phase on, and pop() puts the toast on the table. The phase keeps further taps out until the
 * cycle is over.
 */
#include "rooms/kitchen/room/toaster.h"

#include "assets/rooms/kitchen/room.h"
#include "flow/sound.h"
#include "rooms/kitchen/room/appliances.h"
#include "rooms/kitchen/room/table.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"
#include "ui/hud/activity_bar.h"

namespace pemma {
namespace {

constexpr double resting_frame = 4;
constexpr double pace = 0.25;

}  // namespace

o_kitchen_toaster::o_kitchen_toaster(Game& owner, Point at)
    : TapProp(owner, at, s_kitchen_toaster, owner.record._tutorial_toaster, {.after_tutorial = true}) {
  frame = resting_frame;
}

void o_kitchen_toaster::update() {
  TapProp::update();
  if (phase_ == Phase::lever_down) {
    // From frame 4 in steps of 0.25 the lever is down after 16 steps; toasting then plays the
    // frames from 0 up to the last one.
    if (approach(frame, 0, pace)) phase_ = Phase::toasting;
  } else if (phase_ == Phase::toasting) {
    if (approach(frame, frames() - 1, pace)) pop();
  }
}

void o_kitchen_toaster::tapped() {
  // The checks stop at the first that applies, so bread is taken only once all four have let the
  // tap through.
  if (offer_unless_owned(game, Item::toaster) || offer_unless_owned(game, Item::bread) || refuse_without_energy(game) ||
      refuse_while_food_waits(game))
    return;
  phase_ = Phase::lever_down;
  mark_used();
  take_item(game, Item::bread);
  sc_play_sound(game, sd_toaster_lever);
  sc_flurry(game, "Used Toaster");
}

void o_kitchen_toaster::pop() {
  phase_ = Phase::at_rest;
  frame = resting_frame;
  if (!put_toast_on_table(game)) return;
  game.effects.show(Effect::smoke, pos - Point{0, 16 * sf}, EffectSize::medium, colour::grey);
  sc_play_sound(game, sd_toast_pop);
}

std::optional<Padlock> o_kitchen_toaster::padlock_for(Item item) const {
  return padlock_if(item == Item::toaster, {pos, appliance_padlock_size});
}

void o_kitchen_toaster::draw(Canvas& canvas) {
  draw_appliance(*this, canvas, Item::toaster, s_kitchen_toaster_locked, record.toaster < 0);
  if (owns(game, Item::toaster)) draw_stock_badge(canvas, pos + Point{35, 36} * sf, owned(game, Item::bread), 0.9);
}

void o_kitchen_toaster::draw_progress(Canvas& canvas) const {
  if (phase_ != Phase::toasting) return;
  sc_draw_activity_progress(game, canvas, {.label = "Toaster", .current = frame, .max = frames() - 1.0},
                            pos - Point{0, 139 * sf});
}

}  // namespace pemma
