#pragma once

#include "core/controls/glow.h"
#include "core/controls/press.h"
#include "core/object.h"
#include "ui/dialogs/rest.h"

namespace pemma {

struct PropRules {
  TapGate gives_way_to = TapGate::none;  ///< besides what every prop gives way to
  double highlight = 0.2;                ///< added while it is pressed
  double reach = 2 * factor;
  /// Until the tutorial is finished, every press ends in the message that says so, even one that slides off.
  bool after_tutorial = false;
  /// How rested she must be for it, when she must be: see `refuse_while_resting`.
  std::optional<Rest> rest{};
};

/// A piece of furniture that glows until it is first used, lights up under a press and acts on the release.
class TapProp : public Object {
 public:
  /// `used` is its first-use flag in the record.
  TapProp(Game& owner, Point at, Picture shown, bool& used, const PropRules& rules = {});

  void update() override;
  void draw(Canvas& canvas) override;

  bool pressed() const { return press_.down(); }
  /// The glow, or the highlight of a press.
  void draw_glow(Canvas& canvas) const { glow_.draw(canvas, pressed(), rules_.highlight); }
  /// The strength of that, for a prop that is drawn in several parts.
  double added_light() const { return pressed() ? rules_.highlight : glow_.strength(); }

 protected:
  /// While false, a press does not begin.
  virtual bool takes_taps() const { return true; }
  virtual void tapped() = 0;
  void mark_used() { glow_.mark_used(); }
  /// Unless she is as rested as its rules ask: says why not, and is true.
  bool refuse_while_resting();

 private:
  PropRules rules_;
  Press press_;
  Glow glow_;
};

}  // namespace pemma
