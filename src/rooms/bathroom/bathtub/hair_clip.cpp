/*
 * Turns a tap on either clip into a fade, and lets the clip that vanishes last move the child on
 * to her next step. The clip itself is invisible and is painted through draw_in_hair, which adds
 * the bob it is handed.
 */
#include "rooms/bathroom/bathtub/hair_clip.h"

#include "assets/rooms/bathroom/bathtub.h"
#include "core/energy.h"
#include "flow/sound.h"
#include "rooms/bathroom/bathtub/bathtub_pemma.h"

namespace pemma {

o_bathtub_hair_clip::o_bathtub_hair_clip(Game& owner, Point at, o_bathtub_pemma& child)
    : Object(owner, at, s_bathtub_hair_clip),
      child_(child),
      hint_(at.x < child.pos.x ? hand_clip_left : hand_clip_right) {
  visible = false;
  if (hint_ == hand_clip_left) scale = scale.mirrored();
  if (!game.tutorial_finished() || !record._tutorial_bathtub) game.create<o_gui_hand>(at - Point{0, 10 * sf}, hint_);
}

void o_bathtub_hair_clip::update() {
  glow_.update(game);
  // An alpha below 1 doubles as the mark that the clip is off, so the first fade step in
  // take_off() both starts the fade and ends tapping.
  if (alpha < 1) {
    fade();
  } else if (press_.released_inside()) {
    take_off();
  }
}

void o_bathtub_hair_clip::take_off() {
  sc_play_sound(game, sd_gui_woosh);
  remove_hands(game, hint_);
  // The tutorial's bath costs energy only once it is finished.
  if (game.tutorial_finished()) sc_enable_energy_drain(game);
  fade();
}

void o_bathtub_hair_clip::fade() {
  if (!approach(alpha, 0, 0.05)) return;
  destroy();
  // This check must follow destroy(), or the last clip would still find itself.
  if (!game.exists<o_bathtub_hair_clip>()) child_.finish_step();
}

void o_bathtub_hair_clip::draw_in_hair(Canvas& canvas, Point bob) const {
  canvas.draw(picture, pos + bob, look());
  if (alpha < 1) return;
  canvas.draw(picture, pos + bob, {.scale = scale, .alpha = press_.down() ? 1 : glow_.value, .blend = Blend::add});
}

}  // namespace pemma
