#pragma once

#include "core/object.h"

namespace pemma {

/// The cat's shadow on the floor.
class o_cat_shadow : public Object {
 public:
  explicit o_cat_shadow(Game& owner);

  void late_update() override;
  void draw(Canvas& canvas) override;
};

}  // namespace pemma
