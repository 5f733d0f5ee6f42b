#pragma once

#include "core/controls/press.h"
#include "core/object.h"

namespace pemma {

/// Where the older objects stand in the draw order, over today's top bar.
namespace layer {
inline constexpr double older_veil = hud - 10;
inline constexpr double older_menu = hud - 20;
inline constexpr double older_dialog = hud - 30;
}  // namespace layer

/// A button of the older interface: it lies in screen space, shrinks under a press and acts on the release.
class OlderButton : public Object {
 public:
  void update() override;
  void draw(Canvas& /*canvas*/) override {}
  void draw_gui(Canvas& canvas) override { draw_self(canvas); }

 protected:
  static constexpr PressRules in_a_dialog{.gate = TapGate::curtain, .on_screen = true, .shrinks = true};
  static constexpr PressRules in_a_menu{.gate = TapGate::curtain | TapGate::narrator | TapGate::old_dialog,
                                        .reach = 2 * factor,
                                        .on_screen = true,
                                        .shrinks = true,
                                        .slide_off_cancels = true,
                                        .slide_off_acts = true};

  OlderButton(Game& owner, Point at, Picture shown, const PressRules& rules);

  /// While false, a press does not begin.
  virtual bool takes_taps() const { return true; }
  virtual void tapped() = 0;
  bool pressed() const { return press_.down(); }

 private:
  Press press_;
};

}  // namespace pemma
