/*
 * Colours the sky, the land and the whole scene by the time of day. The update derives the phase
 * from the record's clock and moves a single fade value, which all the drawing shares, so that
 * sky, land and tint change together.
 */
#include "render/daylight.h"

#include "core/game.h"
#include "core/pause.h"

namespace pemma {
namespace {

struct PhaseLook {
  Colour sky_top;
  Colour sky_bottom;
  Colour tint;
  double tint_alpha;
};

// Indexed by `DayPhase`, so the rows must keep the order of its values.
constexpr std::array<PhaseLook, 4> looks{{
    {{205, 250, 245}, {245, 230, 208}, {232, 237, 221}, 0.2},  // morning
    {{100, 210, 252}, {178, 238, 255}, {}, 0},                 // afternoon: deeper overhead, paler at the horizon
    {{209, 101, 105}, {255, 190, 80}, {255, 160, 64}, 0.2},    // evening
    {{16, 34, 82}, {36, 84, 122}, colour::black, 0.2},         // night
}};

// A whole fade takes 40 steps.
constexpr double fade_rate = 0.025;

void sc_draw_sky_color(Canvas& canvas, DayPhase phase, const Box& area, double alpha) {
  canvas.fill_gradient(area, {looks.at(phase).sky_top, alpha}, {looks.at(phase).sky_bottom, alpha});
}

void sc_draw_filter_color(const Game& game, Canvas& canvas, DayPhase phase, double share) {
  canvas.fill(game.room_box(), {looks.at(phase).tint, looks.at(phase).tint_alpha * share});
}

}  // namespace

void Daylight::update(Game& game) {
  game.record._day_time = phase_at(game.record.time_hour);
  // A phase that changes during a fade does not restart it; the new look carries on from the
  // strength already reached.
  if (game.record._day_time != phase_ && !fading()) sky_alpha_ = 0;
  phase_ = game.record._day_time;
  game.approach(sky_alpha_, 1, fade_rate);
}

DayPhase Daylight::preceding() const {
  // Night comes before morning, where subtracting 1 would leave the range.
  return phase_ == day_phase_morning ? day_phase_night : static_cast<DayPhase>(phase_ - 1);
}

void Daylight::draw_sky(Canvas& canvas, const Box& area, double steady_alpha) const {
  // The old sky is laid down in full beneath the new one, so nothing behind shines through during
  // a fade. `steady_alpha` counts only once the fade is over.
  if (fading()) sc_draw_sky_color(canvas, preceding(), area, 1);
  sc_draw_sky_color(canvas, phase_, area, fading() ? sky_alpha_ : steady_alpha);
}

void Daylight::draw_land(Canvas& canvas, Picture land, Point at, Scale scale) const {
  if (fading()) canvas.draw(land, at, {.frame = preceding(), .scale = scale});
  canvas.draw(land, at, {.frame = phase_, .scale = scale, .alpha = sky_alpha_});
}

void Daylight::sc_draw_sky_filter(const Game& game, Canvas& canvas) const {
  if (game.record._quality != quality_high || sc_is_paused(game)) return;
  // The two shares add up to 1. Halfway from evening to night, orange and black are each laid on
  // at 0.2 * 0.5 = 0.1; after the fade the first fill has no strength.
  sc_draw_filter_color(game, canvas, preceding(), 1 - sky_alpha_);
  sc_draw_filter_color(game, canvas, phase_, sky_alpha_);
}

}  // namespace pemma
