#pragma once

#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {

/// A bird that flies up and down between the child and the hoop, which draws it.
class o_basketball_bird : public Object {
 public:
  /// The first flies near the hoop; the second near the child, and opposite to the first.
  explicit o_basketball_bird(Game& owner);

  void update() override;

  /// How it flies at a stage.
  Pulse patrol_at(int stage) const;

  bool dead = false;  ///< stunned by a ball

 private:
  Pulse patrol_{.low = 207 * sf, .high = 847 * sf};
};

}  // namespace pemma
