#pragma once

#include "characters/hands.h"
#include "core/controls/press.h"
#include "rooms/bathroom/tools/tool.h"

namespace pemma {

class o_bathtub_pemma;

/// One of her two hair clips. With both tapped off, her hair comes down and the bath can begin.
class o_bathtub_hair_clip : public Object {
 public:
  o_bathtub_hair_clip(Game& owner, Point at, o_bathtub_pemma& child);

  void update() override;
  void draw_in_hair(Canvas& canvas, Point bob) const;

 private:
  void take_off();
  void fade();

  o_bathtub_pemma& child_;
  Press press_{*this, {.gate = washing_gate - TapGate::level_up, .reach = 6, .slide_off_cancels = true}};
  Pulse glow_ = inviting_glow;
  HandKind hint_;
};

}  // namespace pemma
