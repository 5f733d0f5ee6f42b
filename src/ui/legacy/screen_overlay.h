#pragma once

#include "core/object.h"

namespace pemma {

/// A clear sheet of the room's size that lies over everything else on the screen.
class o_olydraw_pa : public Object {
 public:
  explicit o_olydraw_pa(Game& owner) : Object(owner) {
    updates_while_paused = true;
    depth = layer::curtain - 1;
  }

  void early_update() override {
    if (!screen_surface) game.canvas.paint(screen_surface, game.room_box(), [] {});
  }
  void draw_gui(Canvas& canvas) override {
    if (screen_surface) canvas.draw(screen_surface, {});
  }

  Surface screen_surface;
};

}  // namespace pemma
