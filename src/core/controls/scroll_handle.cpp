/*
 * Turns a held pointer into a fraction of the track and then places the owner from that fraction,
 * so a track that moves carries the handle along.
 */
#include "core/controls/scroll_handle.h"

#include <algorithm>

#include "assets/sounds.h"
#include "core/controls/taps.h"
#include "core/object.h"
#include "core/sound.h"

namespace pemma {

void ScrollHandle::update(Point top, double travel, bool may_grab) {
  Game& game = owner_.game;
  const Point pointer = rules_.on_screen ? game.input.screen_pointer : game.input.pointer;
  if (!held_ && may_grab && hold_begins(game) && owner_.is_near(pointer) && !blocked(game, rules_.gate)) {
    held_ = true;
    // Keeps the offset at which it was caught, so the handle does not jump to the pointer.
    grip_ = owner_.pos.y - pointer.y;
    sc_play_sound(game, sd_click);
  }
  // With top 100, travel 200 and grip -10, a pointer at 210 gives 0.5. A travel of 0 keeps the old
  // fraction instead of dividing by it.
  if (held_ && travel > 0) fraction_ = std::clamp((pointer.y + grip_ - top.y) / travel, 0.0, 1.0);
  owner_.pos = {top.x, top.y + travel * fraction_};
  if (!game.input.held) let_go();
}

void ScrollHandle::rewind() {
  let_go();
  fraction_ = 0;
}

}  // namespace pemma
