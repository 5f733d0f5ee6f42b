#pragma once

#include "core/controls/drag.h"
#include "core/controls/glow.h"
#include "core/object.h"

namespace pemma {

class o_pemma;

/// Something on the table that the player drags onto the child. The table lies over the room's objects, so the
/// room draws it. It passes between the table and the hand as two copies, one fading in and one fading out.
class TableItem : public Object {
 public:
  TableItem(Game& owner, Point at, Picture shown, bool& used);
  void update() override;

  virtual void draw_plate(Canvas& /*canvas*/) const {}
  void draw_on_table(Canvas& canvas) const;
  void draw_in_hand(Canvas& canvas) const;

 protected:
  virtual void picked_up() {}
  /// Starts her eating or drinking it, and books what that does.
  virtual void serve(o_pemma& her) = 0;
  /// Whether it may go, once it has faded out.
  virtual bool done_with() const { return true; }
  virtual void draw_carried(Canvas& canvas, Point at, double opacity) const;
  virtual void draw_resting(Canvas& canvas, Point at, double opacity) const { draw_carried(canvas, at, opacity); }

  /// Back to its spot, where it fades in.
  void put_back();
  /// Adds plates to the sink's pile with a clatter, and saves the pile and the dirt on her teeth.
  void leave_plates(int count);
  /// A plate fades with the last of its food.
  void draw_plate_at(Canvas& canvas, Point design_spot, double size) const;

  Drag drag_{*this};
  bool used_up_ = false;
  bool appearing_ = false;  ///< it is new, and fades in with its plate

 private:
  void reach();
  void drop();

  Glow glow_;
};

}  // namespace pemma
