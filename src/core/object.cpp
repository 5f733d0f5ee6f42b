/*
 * Keeps an object still during a pause: freeze() stops its motion and animation, and thaw() gives
 * them back where on_pause asks for it.
 */
#include "core/object.h"

#include "core/pause.h"

namespace pemma {

bool Object::wants_update() const { return updates_while_paused || !sc_is_paused(game); }

void Object::freeze() {
  if (on_pause == OnPause::keep) return;
  // Both values must be saved before the speeds are zeroed, or thaw() would restore zeros.
  p_animation_speed_ = animation_speed;
  p_velocity_ = velocity();
  animation_speed = path_speed = speed = 0;
}

void Object::thaw() {
  if (on_pause != OnPause::restore) return;
  animation_speed = p_animation_speed_;
  set_velocity(p_velocity_);
}

}  // namespace pemma
