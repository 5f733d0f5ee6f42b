#pragma once

#include <string_view>

#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {

/// The word of praise for a basket: it shakes into place, stays a moment and spins away.
class o_basketball_score : public Object {
 public:
  explicit o_basketball_score(Game& owner);

  void update() override;
  void draw_gui(Canvas& canvas) override;

 private:
  std::string_view text_;
  double size_ = 2.5;
  double flash_ = 0.8;
  Countdown stay_{30};
};

}  // namespace pemma
