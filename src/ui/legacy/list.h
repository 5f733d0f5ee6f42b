#pragma once

#include <optional>

#include "core/object.h"

// The older scroll bars.

namespace pemma {

/// The base of a button that the older list scrolls.
class ListButton : public Object {
 public:
  ListButton(Game& owner, Point at, Picture shown) : Object(owner, at, shown), start_y(at.y) {}

  const double start_y;
  bool pressed = false;  ///< holds the list still
};

/// The older list of the oven, the blender and the toys, at the place of its handle.
class o_gui_list : public Object {
 public:
  /// `icons` has a frame for each row.
  o_gui_list(Game& owner, Point at, Picture icons);

  void update() override;
  void draw(Canvas& /*canvas*/) override {}
  void draw_gui(Canvas& canvas) override;

 private:
  /// Where the pointer and the handle were when a drag began.
  struct Grip {
    double mouse_start_y;
    double drag_y;
    bool on_handle;
  };

  Box panel() const;
  void take_hold();
  void drag_by(double distance);
  void scroll_buttons();

  const Point start_;
  Picture sprite_icons_;
  std::optional<Grip> grip_;
};

/// A handle with no track, which follows the finger up and down.
class o_gui_scroll_handle : public Object {
 public:
  o_gui_scroll_handle(Game& owner, Point at);
  void update() override;
};

}  // namespace pemma
