#pragma once

#include "core/object.h"

namespace pemma {

/// A small thing on the floor (a coin, a heart, a poop) that is drawn before or behind a character, by where their
/// feet stand.
class o_prop : public Object {
 public:
  using Object::Object;

  /// Draws it as it lies there, with its shadow and glow; nothing while it bounces or flies.
  virtual void draw_on_floor(Canvas& canvas) const = 0;
  /// Only a prop that belongs to no character draws itself.
  void draw(Canvas& canvas) override {
    if (character == character_none) draw_on_floor(canvas);
  }

  Character character = character_none;
  double prop_bottom_y = 0;  ///< its foot line
};

}  // namespace pemma
