#include "minigames/icecream/button.h"

#include "assets/minigames/icecream.h"

namespace pemma {
namespace {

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
}

void o_icecream_gui::flash(bool wrong) {
  flash_hold_.start(7);
  flash_ = 0.8;
  wrong_ = wrong;
}

void o_icecream_gui::draw(Canvas& canvas) {
  draw_self(canvas);
  if (flash_ > 0 && wrong_) canvas.draw(picture, pos, {.tint = colour::red, .alpha = flash_});
  if (flash_ > 0 && !wrong_) draw_highlight(canvas, flash_);
  if (tutorial_alpha > 0) draw_highlight(canvas, tutorial_alpha);
}

void fill_counter(Game& game) {
  for (int item = 0; item < icecream_item_count; ++item) game.create<o_icecream_gui>(static_cast<IcecreamItem>(item));
  game.create<o_icecream_gui_closed>(game.at_factor(1278, 1385), s_icecream_gui_closed_circle);
  for (const Point spot : {Point{2154, 1206}, Point{2206, 1366}})
    game.create<o_icecream_gui_closed>(game.at_factor(spot), s_icecream_gui_closed_rectangle);
}

}  // namespace pemma
