#pragma once

#include "core/controls/glow.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "core/object.h"

namespace pemma {

/// A thing at the pool that glows until it is first used, and acts the moment it is touched.
class Plaything : public Object {
 public:
  /// `used` is its first-use flag in the record.
  Plaything(Game& owner, Point at, Picture shown, bool& used) : Object(owner, at, shown), glow(*this, used) {}

  void draw(Canvas& canvas) override {
    draw_self(canvas);
    glow.draw(canvas);
  }

 protected:
  bool tapped(TapGate gate = TapGate::room) const {
    return Usc_clicked(game) && is_near(game.input.pointer) && !blocked(game, gate);
  }

  Glow glow;
};

}  // namespace pemma
