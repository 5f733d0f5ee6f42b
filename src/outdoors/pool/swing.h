#pragma once

#include "core/controls/timers.h"
#include "outdoors/booth.h"
#include "progression/unlock_effect.h"

namespace pemma {

/// The garden swing, the booth of the swing game. It has to be bought.
class o_park_swing : public Object, public Padlocked {
 public:
  explicit o_park_swing(Game& owner);

  void update() override { rocking_.update(game); }
  void draw(Canvas& canvas) override;
  std::optional<Padlock> padlock_for(Item item) const override;

 private:
  /// A spot on the swing, from design units at its full size.
  Point part(Point offset) const { return pos + offset * (scale * sf); }
  Point padlock_spot() const { return part({71, 207}); }
  void draw_frame_and_seats(Canvas& canvas, Look as) const;

  Handle<Booth> tap_area_;
  Pulse rocking_{.low = -5 * sf, .high = 5 * sf, .rate = 0.1 * sf, .value = 0};
};

}  // namespace pemma
