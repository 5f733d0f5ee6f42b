#pragma once

#include "outdoors/pool/plaything.h"
#include "render/render.h"

namespace pemma {

/// The little cloud that comes to watch her swim. A tap sends it across the garden, raining. It lies over the
/// whole scene, so the pool's foreground draws it.
class o_pool_rainy_cloud : public Plaything, public RainCloud {
 public:
  explicit o_pool_rainy_cloud(Game& owner);

  void update() override;
  void draw(Canvas& canvas) override;
  /// Ends the shower, if there is one, and goes back beyond the left edge.
  void withdraw();

 private:
  void come_in();
  void start_raining();
  void cross();

  Particles rain_;
  double steps_ = 0;  ///< how long she has swum while it was away
};

}  // namespace pemma
