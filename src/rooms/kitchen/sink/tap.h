#pragma once

#include "core/object.h"
#include "engine/graphics/canvas.h"

namespace pemma {

/// The middle of the basin, in factor units.
inline constexpr Point basin_spot{1676, 838};

/// The water's outline, within which a plate can be put down.
Box basin_area(const Game& game);

/// The tap with its two handles, and the water that it lets into the basin. Washing does not depend on it.
class o_sink_crane : public Object {
 public:
  explicit o_sink_crane(Game& owner);

  void update() override;
  void draw(Canvas& canvas) override;
  /// The water lies under everything else, and ripples from a point of the room.
  void draw_basin(Canvas& canvas, Point ripples_from);

 private:
  double opening() const;

  double flow_width_ = 0;
  double flow_length_ = 0;
  double water_alpha_ = 0;
  double age_ = 0;
  Surface water_;
};

}  // namespace pemma
