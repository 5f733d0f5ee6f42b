#pragma once

#include <string_view>

#include "core/controls/drag.h"
#include "core/controls/timers.h"
#include "core/object.h"
#include "engine/graphics/particles.h"

namespace pemma {

class o_sink_plate_object;

/// The soap or the sponge. A visit uses up one of each, however many plates it washes.
class SinkTool : public Object {
 public:
  /// Places are in factor units.
  struct Kind {
    Item item;
    Picture picture;
    Point home, badge;
    double reach;
    Sound sound;             ///< of its work
    std::string_view event;  ///< sent when it is first used
  };

  SinkTool(Game& owner, const Kind& kind);

  void update() override;
  void draw(Canvas& canvas) override;
  /// Draws it over the top bar with its progress, while it is held.
  void draw_held(Canvas& canvas) const;
  /// Returns the one that this visit took from the stock.
  void give_back();

 protected:
  virtual bool is_of_use(const o_sink_plate_object& plate) const = 0;
  /// Whether it glows to say that it comes next.
  virtual bool is_next(const o_sink_plate_object& plate) const = 0;
  virtual void picked_up() {}
  virtual void let_go() {}
  /// One frame in the hand.
  virtual void work(o_sink_plate_object& plate) = 0;
  virtual void draw_body(Canvas& canvas) const = 0;
  virtual void draw_progress(Canvas& canvas, const o_sink_plate_object& plate) const = 0;

  void take_from_stock();
  void blow_bubbles(Point at);

  Drag drag_;
  double lifted_ = 0;  ///< 0 in its resting look, 1 in the hand's

 private:
  bool at_home() const { return !drag_.held() && pos == drag_.home; }
  void reach(const o_sink_plate_object* plate);
  void fly_home();

  Kind kind_;
  Particles bubbles_;
  Pulse hint_{.high = 0.6, .rate = 0.05};
  bool taken_ = false;
};

/// The bottle of liquid soap, which turns its spout to the plate.
class o_sink_soap_GUI : public SinkTool {
 public:
  explicit o_sink_soap_GUI(Game& owner);

 private:
  bool is_of_use(const o_sink_plate_object& /*plate*/) const override { return true; }
  bool is_next(const o_sink_plate_object& plate) const override;
  void picked_up() override;
  void work(o_sink_plate_object& plate) override;
  void draw_body(Canvas& canvas) const override;
  void draw_progress(Canvas& canvas, const o_sink_plate_object& plate) const override;

  double tilt_ = 0;
};

/// The dish sponge, which takes off the dirt that it is moved over.
class o_sink_sponge_GUI : public SinkTool {
 public:
  explicit o_sink_sponge_GUI(Game& owner);

  void draw(Canvas& canvas) override;
  void throw_stars();
  /// In the tutorial: the screen hand carries it from its dish to the dirt on the plate that is nearest the middle.
  void show_how_to_scrub();

 private:
  bool is_of_use(const o_sink_plate_object& plate) const override;
  bool is_next(const o_sink_plate_object& plate) const override;
  void let_go() override;
  void work(o_sink_plate_object& plate) override;
  void draw_body(Canvas& canvas) const override { draw_self(canvas); }
  void draw_progress(Canvas& canvas, const o_sink_plate_object& plate) const override;
  /// Where the finger that shows how it is carried reaches up into it on its dish.
  Point on_the_dish() const { return at_design(1521, 205); }

  Particles stars_;
};

}  // namespace pemma
