#pragma once

#include <optional>

#include "characters/pemma/pemma.h"

namespace pemma {

/// Draws her, and whatever shares her place in the depth order.
void sc_draw_pemma(const o_pemma& her, Canvas& canvas);
/// Where the bolt stands while she lies in bed, too tired to play, if she does.
std::optional<Point> no_energy_badge(const o_pemma& her);
/// Draws what she is asking for, if anything.
void draw_bubble(const o_pemma& her, Canvas& canvas);
/// Where that bubble stands, while it shows.
std::optional<Box> wish_bubble(const o_pemma& her);

/// The child's shadow on the floor.
class o_pemma_shadow : public Object {
 public:
  explicit o_pemma_shadow(Game& owner);

  void late_update() override;
  void draw(Canvas& canvas) override;
};

}  // namespace pemma
