#pragma once

#include "core/object.h"

namespace pemma {

/// The spinning coin that the child swings for. It blinks before it expires, and the swing draws it.
class o_swing_star : public Object {
 public:
  enum class Where { anywhere, left_half, right_half };

  o_swing_star(Game& owner, Where where);

  void update() override;
  bool expired() const;

 private:
  void spin();

  double steps_ = 0;
  bool narrowing_ = true;
};

}  // namespace pemma
