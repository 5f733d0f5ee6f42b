/*
 * Gives HUD buttons their common scale and pause setting, and draws the tutorial's skip button
 * with its label.
 */
#include "ui/hud/controls.h"

#include "assets/fonts.h"
#include "assets/ui/hud.h"
#include "core/controls/tap_gate.h"
#include "core/text.h"

namespace pemma {

HudControl::HudControl(Game& owner, Point at, Picture shown) : Object(owner, at, shown) {
  on_pause = OnPause::keep;
  scale = sf;
}

SkipButton::SkipButton(Game& owner, Point at) : HudControl(owner, at, s_hud_button_frame) { persistent = true; }

void SkipButton::draw_in_top_bar(Canvas& canvas) const {
  // These panels hide the button altogether, whereas the narrator only dims it to half.
  if (blocked(game, TapGate::dialog | TapGate::shop | TapGate::level_up)) return;
  if (is_one_of(game.room(), {Room::shop, Room::sink})) return;
  const double shown = blocked(game, TapGate::narrator) ? 0.5 : 1;
  canvas.draw(picture, pos, {.scale = scale, .alpha = shown});
  // The offset grows with the button's scale, so the label keeps its place on it.
  sc_draw_text_with_shadow_color(canvas, "Skip#Tutorial", pos - Point{5 * sf * scale.x, 0},
                                 {.font = f_main, .scale = scale, .alpha = shown});
}

}  // namespace pemma
