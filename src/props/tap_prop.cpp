/*
 * Runs the press and the first-use glow shared by tappable furniture, and passes a tap to
 * `tapped()` once the curtain and the tutorial allow it.
 */
#include "props/tap_prop.h"

#include "ui/dialogs/dialogs.h"

namespace pemma {

TapProp::TapProp(Game& owner, Point at, Picture shown, bool& used, const PropRules& rules)
    : Object(owner, at, shown),
      rules_(rules),
      press_(*this, {.gate = TapGate::room | rules.gives_way_to, .reach = rules.reach, .slide_off_cancels = true}),
      glow_(*this, used) {}

void TapProp::update() {
  if (!pressed()) glow_.update();
  const Press::Event event = press_.update(takes_taps());
  // Only the end of a press gets past here, whether it was released inside or slid off; the
  // tutorial's message answers both.
  if (event == Press::Event::none || event == Press::Event::began || !game.curtain_idle()) return;
  if (rules_.after_tutorial && refuse_during_tutorial(game)) return;
  if (event == Press::Event::released_inside) tapped();
}

// Without a `rest` rule it never refuses.
bool TapProp::refuse_while_resting() { return rules_.rest && pemma::refuse_while_resting(game, *rules_.rest); }

void TapProp::draw(Canvas& canvas) {
  draw_self(canvas);
  draw_glow(canvas);
}

}  // namespace pemma
