#include "ui/legacy/touch_laptop.h"

#include "core/controls/timers.h"
#include "ui/legacy/ultrabook.h"

namespace pemma {
namespace {

bool is_on_show(Item item) {
  if (tab_of(item) == Tab::pet) return is_one_of(item, {Item::cat, Item::cat_food, Item::singing_bird});
  return tab_of(item) != Tab::happiness && !is_one_of(item, {Item::formal_dress, Item::math_mini_game});
}

/// Spreads the window over the display, a moment after the mode has begun.
class o_fullscreen : public Object {
 public:
  explicit o_fullscreen(Game& owner) : Object(owner) { updates_while_paused = true; }

  void update() override {
    if (!delay_.ran_out(game)) return;
    game.display.set_full_screen(false);
    destroy();
  }

 private:
  Countdown delay_{6};
};

/// Begins the mode once the home screen stands.
class o_touch_laptop_start : public Object {
 public:
  explicit o_touch_laptop_start(Game& owner) : Object(owner) { updates_while_paused = true; }

  void update() override {
    if (!delay_.ran_out(game)) return;
    game.create<o_ultrabook>();
    game.create<o_fullscreen>();
    destroy();
  }

 private:
  Countdown delay_{2};
};

}  // namespace

void stock_for_touch_laptop(Record& record) {
  for (const Item item : all_items())
    if (is_on_show(item) && is_one_of(tab_of(item), {Tab::food, Tab::refreshments, Tab::pet, Tab::home}))
      record.stock(item).owned = 1;
}

void unlock_for_touch_laptop(Record& record) {
  for (const Item item : all_items())
    if (is_on_show(item)) record.stock(item).unlocked = true;
}

void set_up_touch_laptop(Game& game) {
  if (game.record._demo2in1 && !game.exists<o_ultrabook>()) game.create<o_touch_laptop_start>();
}

}  // namespace pemma
