/*
 * Shows the shopping trolley as a short-lived object: create_trolley puts it at a fixed design
 * position, it stands for 90 frames, then fades and destroys itself. Nothing else here has to
 * remove it.
 */
#include "assets/rooms/house/living.h"
#include "characters/surroundings.h"
#include "core/badges.h"
#include "core/controls/timers.h"
#include "rooms/house/living/furniture.h"

namespace pemma {
namespace {

/// The trolley with what she has just bought, which stands by her for a moment after the shop.
class o_living_trolley : public Object, public ShoppingTrolley {
 public:
  explicit o_living_trolley(Game& owner) : Object(owner, owner.at_design(882, 654), s_living_trolley) {}

  void update() override {
    // The fade takes many calls, so it relies on due staying true once the countdown has ended.
    // From full alpha, steps of 0.05 take 20.
    if (stay_.due(game) && approach(alpha, 0, 0.05)) destroy();
  }

  void draw(Canvas& canvas) override {
    draw_floor_shadow(canvas, placed({-75, 37.5, 110, 107.5}, pos, factor, 0), 0.3 * alpha);
    draw_self(canvas);
    draw_axle(canvas, {-57.5, 57.5}, {61.5, 57.5});
    // The front goes over the far axle and under the near one, so this order gives the depth.
    canvas.draw(s_living_trolley_front, pos + Point{51, -39} * factor, look());
    draw_axle(canvas, {-28, 83.5}, {87.5, 83.5});
  }

 private:
  void draw_axle(Canvas& canvas, Point left, Point right) const {
    for (const Point wheel : {left, right})
      for (const Picture part : {s_living_trolley_wheel, s_living_trolley_metal})
        canvas.draw(part, pos + wheel * factor, look());
  }

  Countdown stay_{90};
};

}  // namespace

void create_trolley(Game& game) { game.create<o_living_trolley>(); }

}  // namespace pemma
