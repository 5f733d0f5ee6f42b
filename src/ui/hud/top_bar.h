#pragma once

#include <string>

#include "core/object.h"

namespace pemma {

/// The coin box, the energy box and the level bar.
class o_top_bar : public Object {
 public:
  explicit o_top_bar(Game& owner);

  /// One frame of its pulses and fades, and of the taps on its two "+" signs.
  void animate();
  void sparkle();
  void draw_hearts(Canvas& canvas) const { heart_particles_.draw(canvas); }
  void draw_boxes(Canvas& canvas) const;

  /// Whether the coin box or the energy box lies under a point.
  bool covers(Point point) const;

 private:
  void draw_level(Canvas& canvas) const;
  void draw_coins(Canvas& canvas) const;
  void draw_energy(Canvas& canvas) const;
  void draw_icon(Canvas& canvas, Picture shown, Point design_spot, double size = 1) const;
  /// As large as its box allows.
  void draw_count(Canvas& canvas, int count, Point design_spot, Colour colour) const;
  void draw_number(Canvas& canvas, const std::string& text, Point design_spot, double size, Colour colour) const;

  Particles heart_particles_;
};

/// How long she has still to sleep, as "12:03".
std::string refill_countdown_text(const Record& record);

}  // namespace pemma
