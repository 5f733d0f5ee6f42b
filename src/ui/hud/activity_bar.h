#pragma once

#include <optional>
#include <string_view>

#include "core/basics.h"

namespace pemma {

/// How far an activity has come: one that fills runs from 0 up to `max`, one that empties from `initial` down to it.
struct Activity {
  std::string_view label;
  double initial = 0;
  double current = 0;
  double max = 1;
  double alpha = 1;

  double share_done() const;
};

/// Draws an activity's bar, from a Place's `overlays`. `anchor` is the middle of the bar's top edge; without one it
/// stands at the bottom of the screen, in the middle.
void sc_draw_activity_progress(const Game& game, Canvas& canvas, const Activity& activity,
                               std::optional<Point> anchor = {});

/// The anchor of a bar at the bottom of the screen.
Point bar_at_bottom(const Game& game, double x);
/// The anchor of a bar with this top left corner.
Point bar_from_corner(const Game& game, Point top_left);

}  // namespace pemma
