/*
 * Gives the quick-use items their shared life: they start small, are moved by
 * sc_gui_inventory_behavior, and take taps once they have settled. Each update refreshes the
 * opacity and then hands a tap to the subclass, as use() when the item is available and as
 * refuse() when it is not. The press rules and the shadowed drawing stand apart from the class,
 * because the floating energy potion uses them as well.
 */
#include "ui/bag/quick_use.h"

#include "assets/fonts.h"
#include "assets/ui/hud.h"
#include "core/controls/taps.h"
#include "core/text.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "ui/hud/inventory.h"

namespace pemma {
namespace {

// The items hold the inventory gate themselves as Blockers, so with it included they would shut
// out their own taps. The balloons gate is left to callers, who can add it through
// quick_use_press.
constexpr TapGate in_the_way = TapGate::room - TapGate::balloons - TapGate::inventory;
constexpr double padlock_size = 0.55;

}  // namespace

PressRules quick_use_press(TapGate also) {
  return {
      .gate = in_the_way | also, .reach = 2 * factor, .on_screen = true, .shrinks = true, .slide_off_cancels = true};
}

void draw_with_drop_shadow(const Instance& item, Canvas& canvas) {
  Look shadow = item.look();
  shadow.tint = colour::black;
  canvas.draw(item.picture, item.pos + Point{0, 4 * item.scale.x}, shadow);
  item.draw_self(canvas);
}

o_gui_inventory::o_gui_inventory(Game& owner, Point at, Item which, Picture shown)
    : Object(owner, at, shown),
      Blocker(TapGate::inventory),
      item(which),
      start_y(at.y),
      destination_y(at.y),
      press_(*this, quick_use_press()) {
  scale = 0.1;
  sc_play_sound(game, sd_gui_woosh);
}

void o_gui_inventory::update() {
  sc_gui_inventory_behavior(*this);
  alpha = opacity();
  // True only at the stop line and at full size, so taps during the flight in either direction do
  // not count.
  const bool settled = !flying_back && pos.y == destination_y && at_least(scale.x, sf);
  if (available()) {
    if (press_.released_inside(settled) && !flying_back) use();
  } else if (settled && Usc_clicked(game) && press_.inside() && !blocked(game, in_the_way)) {
    refuse();
  }
}

void o_gui_inventory::draw_gui(Canvas& canvas) {
  draw_with_drop_shadow(*this, canvas);
  if (never_owned(game, item)) {
    canvas.draw(s_gui_lock, pos, {.scale = scale * padlock_size});
    return;
  }
  // Size relative to the full scale sf. At half scale it is 0.5, which puts the badge (15.5, 23)
  // times factor from the centre, so it keeps its place on the item as that grows.
  const double size = scale.x / sf;
  const Point badge = pos + Point{31, 46} * (factor * size);
  canvas.draw(s_gui_amount, badge, {.scale = 0.8 * size});
  sc_draw_text_with_shadow_color(canvas, std::to_string(owned(game, item)), badge,
                                 {.font = f_main, .scale = scale * 0.9, .colour = cream}, deep_plum, 4 * factor * size);
  sc_draw_unlock_effect(game, canvas, *this);
}

std::optional<Padlock> o_gui_inventory::padlock_for(Item wanted) const {
  // The two potions never report a padlock here, even when asked for by name.
  if (wanted != item || !is_one_of(item, {Item::balloons, Item::lollipop})) return std::nullopt;
  return Padlock{pos, padlock_size};
}

}  // namespace pemma
