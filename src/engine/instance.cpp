/*
 * Moves, animates and draws one object of a room. Each advance() animates first, then moves either
 * along the path or by speed and direction, never both. follow() sets up the state that
 * move_along_path() steps through.
 */
#include "engine/instance.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

Instance::Instance(Engine& engine, Point at, Picture picture)
    : pos(at), picture(picture), engine_(engine), id_(engine.next_id()), life_(std::make_shared<char>()) {}

void Instance::destroy() {
  if (!alive()) return;
  // Retiring comes first, so destroyed() runs on an instance that the engine has already let go.
  engine_.retire(*this);
  destroyed();
}

void Instance::draw_self(Canvas& canvas) const { canvas.draw(picture, pos, look()); }

void Instance::draw_highlight(Canvas& canvas, double strength) const {
  Look glow = look();
  glow.alpha = strength;
  glow.blend = Blend::add;
  canvas.draw(picture, pos, glow);
}

void Instance::play(Picture animation) {
  picture = animation;
  frame = 0;
}

int Instance::frames() const { return engine_.library.frames(picture); }
double Instance::width() const { return engine_.library.width(picture) * scale.x; }
double Instance::height() const { return engine_.library.height(picture) * scale.y; }

Box Instance::box() const { return placed(engine_.library.hit_box(mask ? mask : picture), pos, scale, angle); }

void Instance::set_velocity(Point velocity) {
  speed = distance({}, velocity);
  // A zero velocity has no direction, so the old one stays.
  if (speed > 0) direction = engine::direction({}, velocity);
}

void Instance::move_towards(Point target, double top_speed) {
  if (target != pos) direction = engine::direction(pos, target);
  // advance() multiplies by the step again, so this lands on the target: 3 away at step 0.5 caps
  // the speed at 6.
  speed = std::min(top_speed, distance(pos, target) / std::max(engine_.step(), tolerance));
}

void Instance::follow(Path route, double route_speed, PathEnd end) {
  path_ = std::move(route);
  path_speed = route_speed;
  path_end_ = end;
  path_position = route_speed < 0 ? 1 : 0;
  on_path_ = !path_.empty();
  if (on_path_) pos = path_.at(path_position);
}

void Instance::advance(double step) {
  if (animation_speed != 0) animate(step);
  if (on_path_) {
    if (path_speed != 0) move_along_path(step);
  } else if (speed != 0) {
    pos += polar(speed * step, direction);
  }
}

void Instance::animate(double step) {
  const double count = frames();
  const double last = count - 1;
  double next = frame + animation_speed * step;
  if (nearly(next, std::round(next))) next = std::round(next);

  // Game logic polls for both ends of an animation, so a long step stops at one instead of leaping over it.
  if (next >= count && frame < last) {
    frame = last;
  } else if (next < 0) {
    // Backwards, a frame of 1 or more stops at 0 first; from below 1 it wraps, but no further than
    // the last frame.
    frame = frame >= 1 ? 0 : std::max(last, wrapped(next, count));
  } else {
    frame = wrapped(next, count);
  }
}

void Instance::move_along_path(double step) {
  const bool forwards = path_speed > 0;
  const double length = std::max(path_.length(), tolerance);
  path_position += path_speed * step / length;
  const bool ended = forwards ? at_least(path_position * length, length) : at_most(path_position * length, 0);
  const bool restarts = ended && path_end_ == PathEnd::restart;
  if (restarts) {
    // Keeps the overshoot, so 1.05 goes on at 0.05; the clamp holds a step longer than the whole
    // path.
    path_position = std::clamp(path_position + (forwards ? -1 : 1), 0.0, 1.0);
  } else if (ended) {
    path_position = forwards ? 1 : 0;
    on_path_ = false;
  }

  const Point next = path_.at(path_position);
  // The jump of a restart is no travel, so it does not turn the instance.
  if (next != pos && !restarts) direction = engine::direction(pos, next);
  pos = next;
  // Comes last, so that the handler can call follow() without its new position being overwritten.
  if (ended) path_ended();
}

}  // namespace engine
