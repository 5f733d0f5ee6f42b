#pragma once

#include <optional>

#include "core/object.h"
#include "minigames/icecream/order.h"
#include "minigames/icecream/piece.h"

namespace pemma {

/// The holder in which the ice cream is built. It keeps the order, and shows it in the customer's bubble.
class o_icecream_gui_stand : public Object {
 public:
  explicit o_icecream_gui_stand(Game& owner);

  void update() override;
  void draw(Canvas& canvas) override;

  /// Clears away the last ice cream.
  void take_order(IcecreamOrder wanted);
  const IcecreamOrder& order() const { return order_; }
  int placed() const { return icecream_index_; }
  /// Nothing once the order is complete.
  std::optional<IcecreamItem> next_item() const;
  void place_next_item();

  bool shows_order = false;
  double tutorial_alpha = 0;  ///< the glow of the next item's button

 private:
  double half_height(IcecreamItem item) const;
  void draw_bubble(Canvas& canvas, Point anchor) const;
  void draw_order(Canvas& canvas, Point anchor) const;

  IcecreamOrder order_;
  int icecream_index_ = 0;
  double stack_y_ = 0;  ///< of the topmost piece
  Handle<o_icecream_object> container_;
  double bubble_scale_ = 1 + 0.2 * factor;
};

}  // namespace pemma
