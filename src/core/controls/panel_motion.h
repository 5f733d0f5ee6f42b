#pragma once

#include "core/basics.h"
#include "core/text.h"

namespace pemma {

/// The ribbon across the top of every panel: where it lies, in design units from the panel's centre, and the colour
/// of the title on it.
inline constexpr Point panel_banner_spot{0, -288};
inline constexpr Colour panel_banner_colour = butter;

/// How every panel comes and goes: it grows past its size, settles back, and shrinks to nothing.
class PanelMotion {
 public:
  explicit PanelMotion(double full_scale = 1) : full_scale_(full_scale) {}

  /// One frame of growing or settling. True in the frame in which it comes to rest.
  bool open(const Game& game);
  /// One frame of shrinking. True once nothing is left; open() then starts from the beginning.
  bool shrink(const Game& game);
  /// Back to nothing at once.
  void reset() { *this = PanelMotion(full_scale_); }

  double scale() const { return scale_; }
  /// It has been at its largest.
  bool reached_max_scale() const { return reached_max_scale_; }
  /// It has been at its largest, and is no larger than its size again.
  bool settled() const { return reached_max_scale_ && scale_ <= full_scale_; }

 private:
  double full_scale_;
  double scale_ = 0;
  bool reached_max_scale_ = false;
};

}  // namespace pemma
