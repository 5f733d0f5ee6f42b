#include "ui/hud/back_button.h"

#include "assets/ui/hud.h"
#include "core/place.h"
#include "flow/transition.h"

namespace pemma {

o_gui_exit::o_gui_exit(Game& owner, Point at, std::function<void()> instead)
    : HudControl(owner, at, s_hud_button_frame),
      press_(*this, {.gate = TapGate::room | TapGate::result_panel, .shrinks = true}),
      instead_(std::move(instead)) {
  depth = layer::back_button;
}

void o_gui_exit::update() {
  if (!press_.released_inside()) return;
  if (instead_) {
    instead_();
  } else if (const auto destination = game.place().back_to) {
    sc_goto_room(game, *destination);
  }
}

void o_gui_exit::draw_gui(Canvas& canvas) {
  // Smaller than its hit box: it hides little of the room, and a near miss still counts.
  const Scale shown = scale * 0.72;
  canvas.draw(picture, pos, {.scale = shown});
  canvas.draw(s_hud_button_back, pos + Point{0, 2 * sf}, {.scale = shown});
}

}  // namespace pemma
