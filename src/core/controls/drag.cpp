/*
 * Lets the pointer carry an object. update() runs once a frame: a grab has to begin within reach
 * and with the gate open, after which the owner follows the pointer plus grip until the release. A
 * dropped owner stays where it is until the caller uses put_back().
 */
#include "core/controls/drag.h"

#include "core/controls/taps.h"
#include "core/object.h"

namespace pemma {

Drag::Drag(Object& owner, const DragRules& rules) : home(owner.pos), last(owner.pos), owner_(owner), rules_(rules) {
  owner.takes_taps = true;
}

Drag::Event Drag::update(bool may_grab) {
  if (!held_) {
    if (!may_grab || !reached_for()) return Event::none;
    grab();
    return Event::grabbed;
  }
  last = owner_.pos = owner_.game.input.pointer + grip;
  // Read after the move, so the owner still follows the pointer in the frame of the release.
  held_ = owner_.game.input.held;
  return held_ ? Event::carried : Event::dropped;
}

bool Drag::reached_for(Point copy_offset) const {
  const Game& game = owner_.game;
  const Point pointer = game.input.pointer;
  const bool on_it = owner_.is_near(pointer, rules_.reach) || owner_.is_near(pointer - copy_offset, rules_.reach);
  return !held_ && grab_begins(game) && on_it && !blocked(game, rules_.gate);
}

void Drag::grab() {
  held_ = true;
  Usc_disable_click(owner_.game);
  last = owner_.pos = owner_.game.input.pointer + grip;
}

void Drag::put_back() {
  held_ = false;
  owner_.pos = home;
}

bool Drag::rubbing() const { return held_ && owner_.game.input.moved; }

}  // namespace pemma
