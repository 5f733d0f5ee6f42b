#include "ui/legacy/touch_laptop.h"

#include "core/controls/timers.h"
#include "ui/legacy/ultrabook.h"

namespace pemma {
namespace {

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

void set_up_touch_laptop(Game& game) {
  if (game.record._demo2in1 && !game.exists<o_ultrabook>()) game.create<o_touch_laptop_start>();
}

}  // namespace pemma
