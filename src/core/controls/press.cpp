/*
 * Follows a press on an object from its start to its end and reports both as events. update()
 * waits for a press that the rules and the gate allow, then returns none until the pointer is
 * released or, where the rules say so, slides off. Either ending goes through cancel(), which puts
 * back the scale saved in begin().
 */
#include "core/controls/press.h"

#include <cmath>

#include "core/controls/taps.h"
#include "core/object.h"
#include "core/sound.h"

namespace pemma {

Press::Press(Object& owner, const PressRules& rules) : owner_(owner), rules_(rules) { owner.takes_taps = true; }

Press::Event Press::update(bool may_begin, Point copy_offset) {
  const Game& game = owner_.game;
  if (!down_) {
    if (!may_begin || !starts() || !(inside() || reaches_copy(copy_offset)) || blocked(game, rules_.gate))
      return Event::none;
    begin();
    return Event::began;
  }
  // Sliding off is measured from the shrunken control, as a release is not.
  if (game.input.held && (within(-lost_width_) || !rules_.slide_off_cancels)) return Event::none;

  // A moving curtain turns the release into a miss, but only for gates that include the curtain.
  const bool curtain_in_the_way = overlap(rules_.gate, TapGate::curtain) && !game.curtain_idle();
  const bool acts = (!game.input.held || rules_.slide_off_acts) && within(rules_.release_margin) && !curtain_in_the_way;
  // Has to follow the test above, which still needs lost_width_.
  cancel();
  return acts ? Event::released_inside : Event::missed;
}

bool Press::inside() const { return within(0); }

bool Press::within(double further) const {
  const Input& input = owner_.game.input;
  return owner_.is_near(rules_.on_screen ? input.screen_pointer : input.pointer, rules_.reach + lost_width_ + further);
}

bool Press::reaches_copy(Point copy_offset) const {
  const Input& input = owner_.game.input;
  const Point pointer = rules_.on_screen ? input.screen_pointer : input.pointer;
  return copy_offset != Point{} && owner_.is_near(pointer - copy_offset, rules_.reach);
}

bool Press::starts() const {
  const Game& game = owner_.game;
  if (rules_.start == PressStart::tap) return Usc_clicked(game);
  return rules_.start == PressStart::hold ? hold_begins(game) : grab_begins(game);
}

void Press::begin() {
  down_ = true;
  if (rules_.start == PressStart::grab) Usc_disable_click(owner_.game);
  sc_play_sound(owner_.game, rules_.sound);
  if (!rules_.shrinks) return;
  const double full_width = owner_.width();
  resting_scale_ = owner_.scale;
  owner_.scale = resting_scale_ * 0.95;
  // A control 100 wide shrinks to 95 and loses 5. With a reach of 2 and no margin, a release then
  // counts up to 7 away, while a slide off begins beyond 2.
  lost_width_ = std::abs(full_width - owner_.width());
}

void Press::cancel() {
  if (down_ && rules_.shrinks) owner_.scale = resting_scale_;
  down_ = false;
  lost_width_ = 0;
}

}  // namespace pemma
