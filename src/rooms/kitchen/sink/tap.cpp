/*
 * Turns two handles into one opening between 0 and 1, and lets the stream, the basin's water and
 * the sound follow it. update() moves the flow towards the opening gradually, and the drawing
 * methods read the values it leaves. The basin's outline also serves the plates as the area for
 * dropping and sparkling.
 */
#include "rooms/kitchen/sink/tap.h"

#include "assets/rooms/kitchen/sink.h"
#include "core/controls/taps.h"
#include "flow/sound.h"
#include "rooms/kitchen/rooms.h"

namespace pemma {
namespace {

constexpr double fully_open = 180;  // degrees

/// A handle, which the pointer turns by circling it.
class o_sink_crane_handle : public Object {
 public:
  enum Side { hot, cold };

  o_sink_crane_handle(Game& owner, Point at, Side side) : Object(owner, at, s_sink_crane_handle) {
    frame = side;
    depth = -1;
  }

  void update() override {
    const double pointer_angle = engine::direction(pos, game.input.pointer);
    if (!held_ && grab_begins(game) && is_near(game.input.pointer, 4) && !blocked(game, close_up_gate)) {
      Usc_disable_click(game);
      held_ = true;
      // Keeping the difference stops the handle from jumping to the pointer. Grabbed at 100
      // degrees with the handle at 30, it stores 70; moving the pointer to 130 turns the handle to
      // 60.
      grip_angle_ = pointer_angle - angle;
    }
    held_ = held_ && game.input.held;
    if (!held_) return;
    const double turned_to = wrapped(pointer_angle - grip_angle_, 360);
    // Angles past 180 are ignored and the handle stays put, so turning back below 0, which wraps
    // to something like 350, does not throw it open. From 179 it snaps to fully open.
    if (turned_to <= fully_open) angle = turned_to >= fully_open - 1 ? fully_open : turned_to;
  }

 private:
  bool held_ = false;
  double grip_angle_ = 0;
};

}  // namespace

Box basin_area(const Game& game) { return game.library.box(s_sink_water) + game.at_factor(basin_spot); }

o_sink_crane::o_sink_crane(Game& owner) : Object(owner, owner.at_factor(1624, 414), s_sink_crane) {
  game.create<o_sink_crane_handle>(at_factor(1482, 357), o_sink_crane_handle::hot);
  game.create<o_sink_crane_handle>(at_factor(1880, 357), o_sink_crane_handle::cold);
}

// One handle alone can open it fully, and a slight turn does nothing.
double o_sink_crane::opening() const {
  constexpr double nearly_all = 0.95;
  double open = 0;
  for (const auto& handle : game.each<o_sink_crane_handle>()) open += handle.angle * nearly_all / fully_open;
  if (at_least(open, nearly_all)) return 1;
  return open <= 0.07 ? 0 : open;
}

void o_sink_crane::update() {
  const double open = opening();
  age_ += game.step();
  approach(flow_width_, open, 0.05);
  if (open > 0) {
    keep_playing(game, sd_bathtub_water);
    approach(water_alpha_, 1, 0.01 * flow_width_);
    approach(flow_length_, 0.18, 0.025);
  } else {
    // Shutting the tap cuts the stream at once, while the basin drains over up to 40 steps; the
    // sound is stopped when it is empty.
    flow_length_ = 0;
    if (approach(water_alpha_, 0, 0.025)) sc_stop_sound(game, sd_bathtub_water);
  }
  game.audio.set_gain(sd_bathtub_water, 0.65 * flow_width_);
}

void o_sink_crane::draw(Canvas& canvas) {
  const double water_frame = age_ / 3;
  if (flow_length_ > 0)
    canvas.draw(s_sink_flow, at_design(1122, 348), {.frame = water_frame, .scale = {flow_width_, flow_length_}});
  if (at_least(flow_length_, 0.15))
    canvas.draw(s_sink_splash, at_design(1122, 540), {.frame = water_frame, .scale = Scale{0.6, 0.4} * flow_width_});
  draw_self(canvas);
}

void o_sink_crane::draw_basin(Canvas& canvas, Point ripples_from) {
  if (water_alpha_ == 0) return;
  const Box area = basin_area(game);
  const Point middle = game.at_factor(basin_spot);
  canvas.draw(s_sink_water, middle, {.alpha = water_alpha_});
  if (!record._shaders) return;
  // The picture is painted onto the surface only when there is none, and reused after that. The
  // surface starts at the area's corner, so the ripple centre is converted to that origin below.
  if (!water_) canvas.paint(water_, area, [&] { canvas.draw(s_sink_water, middle); });
  canvas.draw_rippled(water_, area.top_left(), {.centre = ripples_from - area.top_left(), .time = 0.04 * age_},
                      water_alpha_);
}

}  // namespace pemma
