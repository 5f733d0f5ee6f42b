/*
 * Turns a tap on a place into an analytics event and a preview dialog. The derived places supply
 * the picture, the moving parts and the rule for opening, and this base polls the press and draws
 * the place, with a second, additive pass while it is held down.
 */
#include "outdoors/map/location.h"

#include "characters/hands.h"
#include "outdoors/map/layers.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {

Location::Location(Game& owner, Point at, Picture shown, Names names, TapGate gives_way_to)
    : Object(owner, at, shown),
      names_(names),
      press_(*this, {.gate = TapGate::room | TapGate::old_dialog | TapGate::hud | gives_way_to,
                     .reach = 2 * factor,
                     .slide_off_cancels = true}) {
  depth = map_layer::places;
  alpha = record._tutorial_worldmap ? 1 : faint_alpha;
}

void Location::update() {
  animate();
  // The press is polled before opens() is asked, so a place that will not open still follows the
  // finger and lights up.
  if (!press_.released_inside(alpha == 1) || !opens()) return;
  sc_flurry(game, names_.event);
  // In the tutorial, its preview points the way on itself.
  set_tutorial_pointer_aside(game, *this);
  sc_create_gui_dialog_external(game, dlg_place_preview, {.text = std::string(names_.title)});
}

void Location::draw(Canvas& canvas) {
  const auto draw_whole = [&](const Look& as) {
    canvas.draw(picture, pos, as);
    draw_parts(canvas, as);
  };
  draw_whole({.alpha = alpha});
  if (press_.down()) draw_whole({.alpha = 0.4, .blend = Blend::add});
}

bool sc_is_touching_location(const Game& game) {
  for (const Location& location : game.each<Location>())
    if (location.is_near(game.input.pointer)) return true;
  return false;
}

}  // namespace pemma
