#pragma once

/// The draw order at the pool, from the back. The hearts that she earns land at -5.
namespace pemma::pool_layer {

enum : int {
  free_bird = -10,
  ball = 1,
  swing,
  splash,
  swimmer,
  plank,
  near_rail,
  boat,
  far_rail,
  ripples,
  bird,
  frog,
  doors
};

}  // namespace pemma::pool_layer
