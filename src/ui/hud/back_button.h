#pragma once

#include <functional>

#include "core/controls/press.h"
#include "ui/hud/controls.h"

namespace pemma {

/// The lower left corner, in both layouts.
inline constexpr Point back_button_spot{260 * factor, 1371 * factor};
/// Under the pause button, for a room whose furniture fills the lower left corner.
inline constexpr Point high_back_button_spot{115 * factor, 286 * factor};

/// The back button of an activity room. It leads to its Place's `back_to`, unless it is given something else to do.
class o_gui_exit : public HudControl {
 public:
  explicit o_gui_exit(Game& owner, Point at = back_button_spot, std::function<void()> instead = {});

  void update() override;
  void draw_gui(Canvas& canvas) override;

 private:
  Press press_;
  std::function<void()> instead_;
};

}  // namespace pemma
