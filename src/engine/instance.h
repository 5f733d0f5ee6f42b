#pragma once

#include <cstdint>
#include <memory>

#include "engine/graphics/look.h"
#include "engine/path.h"

namespace engine {

class Canvas;
class Engine;

/// A thing in a room. Its constructor is its creation handler; the engine calls the others every frame.
class Instance {
 public:
  using Id = std::uint64_t;
  enum class PathEnd { stop, restart };

  explicit Instance(Engine& engine, Point at = {}, Picture picture = {});
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  // Handlers, in the order of a life.

  /// Runs right after the constructor, when queries already find this instance.
  virtual void created() {}
  virtual void room_started() {}
  virtual void early_update() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void path_ended() {}
  /// The world pass, through the view; runs only while `visible`.
  virtual void draw(Canvas& canvas) { draw_self(canvas); }
  /// The screen-space pass; runs only while `visible`.
  virtual void draw_gui(Canvas& /*canvas*/) {}
  /// Runs once, from destroy(). An instance that ends with its room only runs its destructor.
  virtual void destroyed() {}
  virtual void game_ended() {}

  /// While false, the engine skips the three updates.
  virtual bool wants_update() const { return true; }
  /// While false, the engine skips both draws.
  virtual bool wants_draw() const { return true; }

  Id id() const { return id_; }
  bool alive() const { return life_ != nullptr; }
  /// Expires when the instance ends; a Handle watches it.
  std::weak_ptr<const void> life() const { return life_; }
  /// Leaves all queries at once; the memory stays valid until the frame ends.
  void destroy();

  // Picture.

  Look look() const { return {.frame = frame, .scale = scale, .angle = angle, .tint = tint, .alpha = alpha}; }
  void draw_self(Canvas& canvas) const;
  /// Draws itself additively on top of what is there: a glow, or the highlight of a press.
  void draw_highlight(Canvas& canvas, double strength) const;
  /// Changes the picture and starts it from its first frame.
  void play(Picture animation);
  int frames() const;
  /// However long a frame takes, the animation rests on its last frame at least once before it wraps.
  bool at_last_frame() const { return frame >= frames() - 1; }
  /// The picture's size times the scale, so negative when mirrored.
  double width() const;
  double height() const;

  // Hit tests.

  /// The upright box around the scaled, mirrored and turned hit box.
  Box box() const;
  bool is_near(Point point, double margin = 2) const { return distance(point, box()) <= margin; }
  bool is_near(const Instance& other, double margin) const { return distance(box(), other.box()) <= margin; }

  // Motion.

  Point velocity() const { return polar(speed, direction); }
  void set_velocity(Point velocity);
  /// Heads for a point, no faster than lands on it in this frame.
  void move_towards(Point target, double top_speed);
  /// Starts along a path in room coordinates: from its beginning, or from its end at a negative speed.
  void follow(Path route, double route_speed, PathEnd end = PathEnd::stop);
  void stop_path() { on_path_ = false; }
  bool on_path() const { return on_path_; }
  const Path& path() const { return path_; }

  // Speeds are per frame at 60 frames a second: the engine applies the time step.

  Point pos;
  Picture picture;
  Picture mask;  ///< gives the hit box in place of the picture
  double frame = 0;
  double animation_speed = 0;
  Scale scale;
  double angle = 0;
  Colour tint;
  double alpha = 1;
  double depth = 0;  ///< larger is further back; ties are drawn in creation order
  double speed = 0;
  double direction = 0;  ///< follows the path while on one
  double path_speed = 0;
  double path_position = 0;  ///< exactly 1 at the end
  bool visible = true;       ///< an unseen instance still updates and has a box, and another may draw it
  bool solid = false;
  bool persistent = false;
  bool active = true;  ///< an inactive instance is left out of every phase and query

 private:
  friend class Engine;
  friend class World;

  /// The built-in motion and animation of one frame.
  void advance(double step);
  void animate(double step);
  void move_along_path(double step);

  Engine& engine_;
  Id id_;
  std::shared_ptr<const void> life_;
  Path path_;
  PathEnd path_end_ = PathEnd::stop;
  bool on_path_ = false;
};

}  // namespace engine
