/*
 * Stacks the ordered ice cream in the holder and draws the same order, smaller, in a speech
 * bubble. take_order starts an order, and each place_next_item then creates one falling piece and
 * moves icecream_index_ on. That index drives the rest: it gives next_item, tells when the order
 * is complete, and separates the faded pieces in the bubble from those still to come.
 */
#include "minigames/icecream/stand.h"

#include "assets/minigames/icecream.h"

namespace pemma {
namespace {

constexpr double size_in_bubble = 0.7;

/// A container's height, and the height from which the scoops are stacked on it; both in factor units.
struct Seat {
  double container;
  double stack;
};

Seat seat_on_stand(IcecreamItem container) { return container == icecream_item_cup ? Seat{50, 78} : Seat{76, 114}; }
Seat seat_in_bubble(IcecreamItem container) { return container == icecream_item_cup ? Seat{-12, 18} : Seat{-30, 0}; }

}  // namespace

o_icecream_gui_stand::o_icecream_gui_stand(Game& owner)
    : Object(owner, owner.at_factor(490, 1013), s_icecream_gui_stand) {
  depth = -1;
}

void o_icecream_gui_stand::update() {
  if (shows_order) approach(bubble_scale_, 1, 0.025);
}

void o_icecream_gui_stand::take_order(IcecreamOrder wanted) {
  game.destroy_all<o_icecream_object>();
  // The first order finds order_ empty and keeps the initial scale; later ones start at 1.2, and
  // update shrinks the bubble back to 1.
  if (!order_.empty()) bubble_scale_ = 1.2;
  order_ = std::move(wanted);
  icecream_index_ = 0;
}

std::optional<IcecreamItem> o_icecream_gui_stand::next_item() const {
  if (icecream_index_ == std::ssize(order_)) return std::nullopt;
  return order_[icecream_index_];
}

double o_icecream_gui_stand::half_height(IcecreamItem item) const {
  return game.library.height(ingredient(item).piece) / 2;
}

void o_icecream_gui_stand::place_next_item() {
  // Callers check next_item first, since at throws once the order is complete.
  const IcecreamItem item = order_.at(icecream_index_);
  const Picture piece = ingredient(item).piece;
  if (icecream_index_ == 0) {
    const Seat seat = seat_on_stand(item);
    stack_y_ = pos.y + seat.stack * factor;
    container_ = game.create<o_icecream_object>(piece, pos + Point{3, seat.container * factor});
    container_->visible = false;  // drawn here, behind the holder's front
  } else {
    // Smaller y is higher. The piece rises by half the height of the one below, less its own sink:
    // on a piece 100 high, cookies go up by 50 minus 10 * factor.
    stack_y_ += ingredient(item).sink - half_height(order_[icecream_index_ - 1]);
    game.create<o_icecream_object>(piece, Point{pos.x, stack_y_});
  }
  ++icecream_index_;
}

void o_icecream_gui_stand::draw(Canvas& canvas) {
  draw_self(canvas);
  if (container_) container_->draw_glowing(canvas);
  if (shows_order) {
    const Point anchor{game.room_size.x / 2 + 300 * factor, 940 * factor};
    draw_bubble(canvas, anchor);
    draw_order(canvas, anchor);
  }
  canvas.draw(s_icecream_gui_stand_front, pos + Point{3, 32} * factor);
}

void o_icecream_gui_stand::draw_bubble(Canvas& canvas, Point anchor) const {
  double tall = 0;
  // Syrup adds no height to the bubble.
  for (const IcecreamItem item : order_)
    if (item != icecream_item_syrup) tall += size_in_bubble * half_height(item);
  const double slice = game.library.height(s_icecream_gui_bubble_middle);
  // Both heights leave out bubble_scale_, which the loop below applies to each step. A tall of 300
  // with slices of 50 gives 5 middles, and a very short order gives none.
  const int slices = rounded(tall / slice) - 1;
  const Look grown{.scale = bubble_scale_};

  canvas.draw(s_icecream_gui_bubble_bottom, anchor, grown);
  Point top = anchor;
  for (int drawn = 0; drawn < slices; ++drawn) {
    top.y -= slice * bubble_scale_;
    canvas.draw(s_icecream_gui_bubble_middle, top, grown);
  }
  canvas.draw(s_icecream_gui_bubble_top, top + Point{0, 1}, grown);
}

void o_icecream_gui_stand::draw_order(Canvas& canvas, Point anchor) const {
  const Seat seat = seat_in_bubble(order_.front());
  const double size = size_in_bubble * bubble_scale_;
  double stack_y = anchor.y + seat.stack * factor;
  for (int i = 0; i < std::ssize(order_); ++i) {
    const Ingredient& item = ingredient(order_[i]);
    // The same stacking as in place_next_item, but worked out afresh for each drawing because
    // bubble_scale_ changes.
    if (i > 0) stack_y += item.sink * bubble_scale_ - size * half_height(order_[i - 1]);
    const Point at{anchor.x, i == 0 ? anchor.y + seat.container * factor : stack_y};
    canvas.draw(item.piece, at, {.scale = size, .alpha = i < icecream_index_ ? 0.5 : 1});
    // The next piece is drawn a second time, added on top of itself, so that it pulses together
    // with its button on the counter.
    if (i == icecream_index_ && tutorial_alpha > 0)
      canvas.draw(item.piece, at, {.scale = size, .alpha = tutorial_alpha / 2, .blend = Blend::add});
  }
}

}  // namespace pemma
