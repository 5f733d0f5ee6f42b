#pragma once

#include "core/controls/glow.h"
#include "core/object.h"
#include "rooms/bathroom/tools/overlay.h"

namespace pemma {

/// The hit area and the glow of the toilet, which is itself part of the backdrop.
class o_bathroom_toilet_shadow : public Object, public WashingOverlay {
 public:
  /// Where the tutorial points at it, in the design space.
  static constexpr Point hand_spot{738, 427};

  o_bathroom_toilet_shadow(Game& owner, Point at);

  void update() override;
  void draw(Canvas& canvas) override;
  std::optional<Activity> progress() const override;
  std::optional<Point> bar_anchor() const override;

 private:
  void offer_paper();
  void call_child();

  Glow glow_{*this, record._tutorial_bath_toilet};
};

}  // namespace pemma
