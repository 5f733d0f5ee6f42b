#pragma once

#include "engine/graphics/particles.h"
#include "props/tap_prop.h"

namespace pemma {

/// The trash can. Full, it shows a button that empties it for a coin; empty, it rocks when it is tapped.
class o_kitchen_trashcan : public TapProp {
 public:
  o_kitchen_trashcan(Game& owner, Point at);

  void update() override;
  void draw(Canvas& canvas) override;
  void empty(Point button);

 private:
  bool full() const { return record.trash_number > 0; }
  bool takes_taps() const override { return !full() && !rocking_.running() && angle == 0; }
  void tapped() override;
  void rock();

  Particles stars_;
  Pulse trash_glow_{.high = 0.7};
  Countdown rocking_;
  double leaning_to_;  ///< in degrees
};

}  // namespace pemma
