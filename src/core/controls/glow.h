#pragma once

#include "core/controls/timers.h"

namespace pemma {

/// After the tutorial, a prop that was never used glows twice every few seconds.
class Glow {
 public:
  /// `used` is the prop's tutorial flag in the record.
  Glow(Object& owner, bool& used) : owner_(owner), used_(used) {}

  void update();
  /// Ends the glow for good, and saves that.
  void mark_used();

  bool used() const { return used_; }
  double strength() const { return used_ ? 0 : pulse_.value; }
  /// Draws the glow over the prop or, while it is pressed, a steady highlight in its place.
  void draw(Canvas& canvas, bool pressed = false, double highlight = 0.2) const;

 private:
  Object& owner_;
  bool& used_;
  double waited_ = 0;
  Pulse pulse_{.high = 0.6};
  int pulses_ = 0;
};

}  // namespace pemma
