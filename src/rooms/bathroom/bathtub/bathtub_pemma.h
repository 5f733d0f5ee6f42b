#pragma once

#include "core/controls/timers.h"
#include "core/object.h"
#include "rooms/bathroom/tools/eyes.h"
#include "ui/shop/shop.h"

namespace pemma {

/// A bath goes through these in order.
enum BathStep {
  bath_step_unclip,
  bath_step_shampoo,
  bath_step_sponge,
  bath_step_shower,
  bath_step_towel,
  bath_step_clean,
};

/// The rocking of the bath water, which the toys follow.
struct Swell {
  void update(const Game& game);

  Pulse angle{.low = -10 * sf, .high = 4 * sf, .rate = 0.25 * sf, .value = 0, .rising = false};
  double drift = 0;  ///< to the left and down
};

/// The child in the bath. She holds how far the bath has come, and draws all that floats around her.
class o_bathtub_pemma : public Object, public ShowsStock {
 public:
  o_bathtub_pemma(Game& owner, Point at);

  void update() override;
  void draw(Canvas& canvas) override;
  void shop_closed() override;

  BathStep step() const { return step_; }
  /// Goes on to the next step, and in the first bath shows the way.
  void finish_step();

  // From 0 to 1.
  double hair_foam_alpha = 0;
  double head_foam_alpha = 0;
  double body_foam_alpha = 0;
  double water_spot_alpha = 0;  ///< how wet she is

  Object& head_area;
  const Object& eye_area;
  Eyes eyes;
  Swell swell;
  Particles bubbles;

 private:
  bool hair_is_loose() const { return step_ != bath_step_unclip && step_ != bath_step_clean; }
  void bubble_along_water_line();
  void move_lips();
  void finish_first_bath();
  void celebrate();

  void draw_head(Canvas& canvas, Point bob) const;
  void draw_foam(Canvas& canvas, Point bob) const;

  BathStep step_ = bath_step_unclip;
  double clean_steps_ = 0;
  double spark_steps_ = 0;

  Pulse head_bob_{.low = -2, .high = 3, .rate = 0.2, .value = 0};
  double hands_frame_ = 0;
  double old_hair_alpha_ = 0;  ///< as her hair is let down or done up
  double drip_length_ = 0;

  bool mouth_open_ = false;
  bool has_spoken_ = false;
  double lips_steps_ = 0;
  Pulse lips_wobble_{.high = 0.05 * factor, .rate = 0.002 * factor};
};

}  // namespace pemma
