#pragma once

#include "core/object.h"

namespace pemma {

/// A button over the room, which keeps a tap from the props beneath it while its alpha is above 0.
class HudControl : public Object {
 public:
  HudControl(Game& owner, Point at, Picture shown);

  void draw(Canvas& /*canvas*/) override {}
};

/// The base of the tutorial's skip button: the big round button, which the top bar draws and labels.
class SkipButton : public HudControl {
 public:
  SkipButton(Game& owner, Point at);

  void draw_in_top_bar(Canvas& canvas) const;
};

/// A second base for a button of the older dialog. While it asks whether to leave the game, the HUD's buttons are
/// blank.
struct ExitQuestion {
  bool exit_game = false;
};

}  // namespace pemma
