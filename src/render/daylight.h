#pragma once

#include "core/record/record.h"

namespace pemma {

constexpr DayPhase phase_at(int hour) {
  if (hour < 6 || hour >= 20) return day_phase_night;
  if (hour < 12) return day_phase_morning;
  return hour < 18 ? day_phase_afternoon : day_phase_evening;
}

/// The light of the time of day. When the phase changes, the new look fades in over that of the phase before it.
class Daylight {
 public:
  /// Keeps the record's `_day_time` in step with its clock.
  void update(Game& game);

  void draw_sky(Canvas& canvas, const Box& area, double steady_alpha) const;
  void draw_land(Canvas& canvas, Picture land, Point at, Scale scale) const;
  /// The tint over the whole scene.
  void sc_draw_sky_filter(const Game& game, Canvas& canvas) const;

 private:
  bool fading() const { return sky_alpha_ < 1; }
  DayPhase preceding() const;

  DayPhase phase_ = day_phase_morning;
  double sky_alpha_ = 1;  ///< how far the phase has faded in
};

}  // namespace pemma
