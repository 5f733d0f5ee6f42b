/*
 * Declares the mop in three roles at once: a Tool that is picked up and rubbed, a Carriable that
 * tells others whether it is in hand, and a Padlocked prop that says where its lock sits.
 */
#pragma once

#include "characters/surroundings.h"
#include "progression/unlock_effect.h"
#include "rooms/bathroom/tools/tool.h"

namespace pemma {

/// The mop, which dries the puddles that it is rubbed over.
class o_bathroom_mop : public Tool, public Carriable, public Padlocked {
 public:
  o_bathroom_mop(Game& owner, Point at);

  void late_update() override;
  void draw(Canvas& canvas) override;

  bool carried() const override { return held(); }
  bool is_mop() const override { return true; }
  std::optional<Padlock> padlock_for(Item item) const override;

 private:
  bool under_pointer() const override;
  void reached_for() override;
  void carry() override;
  void draw_resting(Canvas& canvas, const Look& look) const override;
};

}  // namespace pemma
