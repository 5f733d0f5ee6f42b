#pragma once

#include "progression/unlock_effect.h"
#include "props/tap_prop.h"

namespace pemma {

/// The toaster, which turns one bread into a toast on the table.
class o_kitchen_toaster : public TapProp, public Padlocked {
 public:
  o_kitchen_toaster(Game& owner, Point at);

  void update() override;
  void draw(Canvas& canvas) override;
  void draw_progress(Canvas& canvas) const;
  std::optional<Padlock> padlock_for(Item item) const override;

 private:
  enum class Phase { at_rest, lever_down, toasting };

  bool takes_taps() const override { return phase_ == Phase::at_rest; }
  void tapped() override;
  void pop();

  Phase phase_ = Phase::at_rest;
};

}  // namespace pemma
