#pragma once

#include <optional>

#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {

class o_games_init;

/// The child with the ball, and her aim marker. A throw scores when the marker is in the upper half of its travel.
class o_basketball_pemma : public Object {
 public:
  o_basketball_pemma(Game& owner, o_games_init& play);

  void update() override;
  void draw(Canvas& canvas) override;

  bool ready() const { return !throw_frame_ && !bird_hit_; }
  bool aims_well() const { return at_least(aim_.value, aim_.high / 2); }
  /// Quickens the marker, after a basket.
  void hurry_aim();
  /// The room flashes red, and she throws no more.
  void regret_bird();

 private:
  bool tapped() const;
  void aim();
  void begin_throw();
  void run_throw();
  void release_ball();
  void draw_aim(Canvas& canvas) const;

  o_games_init& play_;
  Pulse bounce_{.high = 5, .rate = 0.25};
  std::optional<double> throw_frame_;
  Pulse aim_{.high = 200 * factor};
  double angle_speed_ = 32;  ///< the lower, the faster the marker
  int dots_to_draw_ = 0;
  double steps_ = 0;
  Pulse text_scale_{.low = 1, .high = 1.2, .rate = 0.01};
  bool bird_hit_ = false;
  double hit_alpha_ = 0;
};

}  // namespace pemma
