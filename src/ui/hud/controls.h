#pragma once

#include "core/object.h"

namespace pemma {

/// A button over the room, which keeps a tap from the props beneath it while its alpha is above 0.
class HudControl : public Object {
 public:
  HudControl(Game& owner, Point at, Picture shown);
};

/// The base of the tutorial's skip button: the big round button, which the top bar draws and labels.
class SkipButton : public HudControl {
 public:
  SkipButton(Game& owner, Point at);
};

}  // namespace pemma
