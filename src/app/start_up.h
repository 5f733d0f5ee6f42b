#pragma once

#include "core/object.h"

namespace pemma {

/// Lets the window settle for a few frames before the game starts up.
class o_preload : public Object {
 public:
  using Object::Object;
  void update() override;

 private:
  int frames_left_ = 6;
};

/// Brings the game up: chooses the layout, counts the launch, creates the main loop and goes to the logo.
class o_init : public Object {
 public:
  explicit o_init(Game& owner);
};

}  // namespace pemma
