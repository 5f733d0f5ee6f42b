#pragma once

#include "core/controls/press.h"
#include "core/controls/timers.h"
#include "core/object.h"
#include "ui/dialogs/hooks.h"

namespace pemma {

/// The present on the lawn, which offers coins for a video and opens when the player says yes.
class o_park_gift_box : public Object, public GiftBox {
 public:
  explicit o_park_gift_box(Game& owner);

  void update() override;
  void draw(Canvas& canvas) override;
  void claim() override { claimed_ = true; }

 private:
  void offer();
  void open();
  bool shows_coin() const;
  void draw_coin(Canvas& canvas) const;
  void draw_sign(Canvas& canvas) const;

  Press press_;
  bool claimed_ = false;
  bool withdrawn_ = false;  ///< the last video has gone, for this visit
  Pulse sign_lift_{.low = 21 * sf, .high = 40 * sf, .rate = sf, .value = 31 * sf};
  Pulse coin_lift_{.low = 19 * sf, .high = 39 * sf, .rate = sf, .value = -8 * sf};
  double coin_scale_ = 0;
  double coin_alpha_ = 0;
  Countdown linger_{150};
};

}  // namespace pemma
