#include "minigames/icecream/button.h"

#include "assets/minigames/icecream.h"

namespace pemma {
namespace {

constexpr double swelling = 0.35;  ///< how much the one to tap next grows with its pulse

/// A tub with its lid on, which only fills a gap on the counter.
class o_icecream_gui_closed : public Object {
 public:
  using Object::Object;
};

}  // namespace

o_icecream_gui::o_icecream_gui(Game& owner, IcecreamItem item)
    : Object(owner, owner.at_factor(ingredient(item).spot), ingredient(item).button), kind(item) {
  depth = -1;
}

void o_icecream_gui::update() {
  if (flash_hold_.due(game)) approach(flash_, 0, 0.1);
  // The one to tap next swells with its pulse, and its tap area with it: a child taps what she sees.
  scale = 1 + swelling * tutorial_alpha;
}

void o_icecream_gui::flash(bool wrong) {
  flash_hold_.start(7);
  flash_ = 0.8;
  wrong_ = wrong;
}

// The one to tap next in the first order stands out at a glance: it swells with its pulse in a ring of sunshine,
// and its own colours brighten.
void o_icecream_gui::draw_guidance(Canvas& canvas) const {
  constexpr Colour sunshine{255, 214, 64};
  constexpr double widest_ring = 0.6;
  const Point half_rest = box().size() / (2 * scale.y);
  const Box area = Box::around(box().centre(), half_rest.x, half_rest.y);
  const Point reach = area.size() * (0.2 + widest_ring * tutorial_alpha) / 2;
  canvas.fill_ellipse({area.left - reach.x, area.top - reach.y, area.right + reach.x, area.bottom + reach.y},
                      {sunshine, 0.6 * tutorial_alpha});
  canvas.fill_ellipse({area.left, area.top, area.right, area.bottom}, {sunshine, 0.9 * tutorial_alpha});
}

void o_icecream_gui::draw(Canvas& canvas) {
  const Look own = look();
  if (tutorial_alpha > 0) draw_guidance(canvas);
  canvas.draw(picture, pos, own);
  if (flash_ > 0 && wrong_) canvas.draw(picture, pos, {.scale = own.scale, .tint = colour::red, .alpha = flash_});
  const auto brighten = [&](double strength) {
    Look bright = own;
    bright.alpha = strength;
    bright.blend = Blend::add;
    if (strength > 0) canvas.draw(picture, pos, bright);
  };
  if (!wrong_) brighten(flash_);
  brighten(tutorial_alpha);
}

void fill_counter(Game& game) {
  for (int item = 0; item < icecream_item_count; ++item) game.create<o_icecream_gui>(static_cast<IcecreamItem>(item));
  game.create<o_icecream_gui_closed>(game.at_factor(1278, 1385), s_icecream_gui_closed_circle);
  for (const Point spot : {Point{2154, 1206}, Point{2206, 1366}})
    game.create<o_icecream_gui_closed>(game.at_factor(spot), s_icecream_gui_closed_rectangle);
}

}  // namespace pemma
