#pragma once

#include <optional>

#include "core/game.h"
#include "ui/hud/activity_bar.h"

namespace pemma {

/// A second base for whatever shows over the top bar in the three bathroom rooms: a progress bar, a thing in the
/// player's hand, or both.
class WashingOverlay {
 public:
  virtual ~WashingOverlay() = default;

  /// The bar to show just now, if any.
  virtual std::optional<Activity> progress() const { return {}; }
  /// Without one, the bar stands at the bottom of the screen.
  virtual std::optional<Point> bar_anchor() const { return {}; }
  virtual void draw_in_hand(Canvas& /*canvas*/) const {}
};

inline void draw_washing_overlays(Game& game, Canvas& canvas) {
  for (const WashingOverlay& overlay : game.each<WashingOverlay>()) {
    if (const auto bar = overlay.progress()) sc_draw_activity_progress(game, canvas, *bar, overlay.bar_anchor());
    overlay.draw_in_hand(canvas);
  }
}

}  // namespace pemma
