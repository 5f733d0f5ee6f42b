#include "ui/legacy/older_button.h"

#include "assets/ui/legacy.h"

namespace pemma {

OlderButton::OlderButton(Game& owner, Point at, Picture shown, const PressRules& rules)
    : Object(owner, at, shown), press_(*this, rules) {
  depth = layer::older_menu;
  game.canvas.prefetch(folder_ui_legacy);  // no room asks for these pictures
}

void OlderButton::update() {
  if (press_.released_inside(takes_taps())) tapped();
}

}  // namespace pemma
