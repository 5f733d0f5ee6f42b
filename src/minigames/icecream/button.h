#pragma once

#include "core/controls/timers.h"
#include "core/object.h"
#include "minigames/icecream/order.h"

namespace pemma {

/// An ingredient on the counter, which flashes white after a right tap and red after a wrong one.
class o_icecream_gui : public Object {
 public:
  o_icecream_gui(Game& owner, IcecreamItem item);

  void update() override;
  void draw(Canvas& canvas) override;

  void flash(bool wrong);

  const IcecreamItem kind;
  double tutorial_alpha = 0;  ///< its glow while the first order needs it next

 private:
  void draw_guidance(Canvas& canvas) const;

  Countdown flash_hold_;
  double flash_ = 0;
  bool wrong_ = false;
};

/// Lays out the twelve ingredients and the closed tubs between them.
void fill_counter(Game& game);

}  // namespace pemma
