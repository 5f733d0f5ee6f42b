#pragma once

#include "outdoors/pool/plaything.h"

namespace pemma {

/// The frog, which croaks and hops between its two stones: when it is tapped, and now and then by itself.
class o_pool_frog : public Plaything {
 public:
  explicit o_pool_frog(Game& owner);

  void update() override;

 private:
  void sit();
  void next_stage_of_jump();

  double steps_ = 0;
  double jump_steps_ = 0;
  bool on_left_stone_ = false;
};

}  // namespace pemma
