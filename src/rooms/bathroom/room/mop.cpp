/*
 * Lets the mop be picked up if it is owned, and offers it for sale if not. While it is carried,
 * each puddle in reach is told to wipe itself, and the mop's picture swishes as long as one is
 * being wiped.
 */
#include "rooms/bathroom/room/mop.h"

#include "assets/rooms/bathroom/room.h"
#include "core/badges.h"
#include "economy/stock.h"
#include "progression/padlock.h"
#include "rooms/bathroom/room/puddles.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

constexpr double resting_size = 0.55;
constexpr double padlock_size = 0.5;
/// Held by its middle, its head would wipe below the screen's edge.
constexpr Point held_by_its_head{0, -170 * sf};

}  // namespace

o_bathroom_mop::o_bathroom_mop(Game& owner, Point at)
    : Tool(owner, at,
           {.picture = s_bathroom_mop, .grip = held_by_its_head, .gate = TapGate::room | TapGate::reward_prop}) {
  depth = 11;
}

// Uses the same offset as the grip, so the ghost appears where the held mop would be.
void o_bathroom_mop::late_update() { ghost_at = game.input.pointer + held_by_its_head; }

// Tests a fixed strip of the design space, 72 wide and 259 high, instead of the picture's own
// bounds.
bool o_bathroom_mop::under_pointer() const {
  return fully_shown() && game.at_design(Box{565, 378, 637, 637}).contains(game.input.pointer);
}

void o_bathroom_mop::reached_for() {
  if (owns(game, Item::cleaning_mop)) {
    pick_up();
  } else if (!refuse_during_tutorial(game)) {
    offer_unless_owned(game, Item::cleaning_mop);
  }
}

// Swishing moves a third of a frame per step and starts over at the last frame. Without a puddle
// to wipe, the picture runs back to frame 0.
void o_bathroom_mop::carry() {
  constexpr double swish_speed = 1.0 / 3;
  bool wiping = false;
  for (auto& puddle : game.each<o_bathroom_water>()) {
    if (!rubbing() || !is_near(puddle, 3)) continue;
    puddle.wipe();
    wiping = true;
  }
  if (!work(wiping)) {
    approach(frame, 0, swish_speed);
  } else if (approach(frame, frames() - 1, swish_speed)) {
    frame = 0;
  }
}

std::optional<Padlock> o_bathroom_mop::padlock_for(Item item) const {
  return padlock_if(item == Item::cleaning_mop, {home(), padlock_size});
}

void o_bathroom_mop::draw(Canvas& canvas) {
  Tool::draw(canvas);
  if (!owns(game, Item::cleaning_mop)) draw_padlock(canvas, home(), padlock_size);
  sc_draw_unlock_effect(game, canvas, *this);
}

// With a picture 200 wide, half_width is 200 * 0.55 / 2 = 55. The picture depends on being
// unlocked, but the padlock in draw() on being owned, so a mop that is unlocked and not yet bought
// shows its normal picture under a lock.
void o_bathroom_mop::draw_resting(Canvas& canvas, const Look& look) const {
  const double half_width = game.library.width(s_bathroom_mop) * resting_size / 2;
  const Box shadow{-half_width - 17 * sf, 181 * sf * resting_size, half_width - 9 * sf, 243 * sf * resting_size};
  draw_floor_shadow(canvas, shadow + home(), 0.3 * look.alpha);
  canvas.draw(is_unlocked(game, Item::cleaning_mop) ? s_bathroom_mop : s_bathroom_mop_locked, home(),
              {.scale = resting_size, .alpha = look.alpha});
}

}  // namespace pemma
