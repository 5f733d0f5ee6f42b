/*
 * Lays the room's fixed scenery over whatever shows through it, as a set of panes that are either
 * copied or blended.
 */
#include "render/backdrop.h"

#include <utility>

#include "core/game.h"
#include "core/place.h"
#include "engine/graphics/transform.h"

namespace pemma {

void Backdrop::open(const Box& opening) {
  for (const Pane& pane : std::exchange(panes_, {})) {
    const Box& whole = pane.area;
    const Box hole = overlap(whole, opening);
    // A pane that already blends stays whole, so overlapping openings are not split twice.
    if (pane.blend != Blend::copy || is_empty(hole)) {
      panes_.push_back(pane);
      continue;
    }
    // In a pane of 100 by 100, an opening from 20 to 60 across and 30 to 50 down leaves 100 by 30
    // above, 100 by 50 below, 20 by 20 left and 40 by 20 right.
    panes_.push_back({hole, Blend::normal});
    const Box above{whole.left, whole.top, whole.right, hole.top};
    const Box below{whole.left, hole.bottom, whole.right, whole.bottom};
    const Box left{whole.left, hole.top, hole.left, hole.bottom};
    const Box right{hole.right, hole.top, whole.right, hole.bottom};
    for (const Box& rest : {above, below, left, right})
      if (!is_empty(rest)) panes_.push_back({rest, Blend::copy});
  }
}

void Backdrop::draw(Game& game, Canvas& canvas) {
  const Place::Drawing compose = game.place().backdrop;
  if (!compose) return;
  if (!picture_) return canvas.paint(picture_, game.room_box(), [&] { compose(game, canvas); });
  for (const Pane& pane : panes_) canvas.clipped(pane.area, [&] { canvas.draw(picture_, {}, {.blend = pane.blend}); });
}

}  // namespace pemma
