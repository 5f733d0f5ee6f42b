#pragma once

#include <array>
#include <span>

#include "core/object.h"

namespace pemma {

/// The way a thrown ball flies.
struct BallFlight {
  std::span<const Point> corners;  ///< in design units from her hands
  // The stretch of the way over which it rattles the hoop.
  double shake_start;
  double shake_end;
};

extern const BallFlight basket_flight;
extern const std::array<BallFlight, 4> miss_flights;

/// A thrown ball. The hoop draws it.
class o_basketball : public Object {
 public:
  o_basketball(Game& owner, Point hands, const BallFlight& flight);

  void update() override;

  /// True while it is on its way into the basket.
  bool on_target() const { return &flight_ == &basket_flight && !stopped_; }
  bool rattles_hoop() const;
  /// It has hit a bird, and drops to the floor.
  void stop();

  bool points = false;  ///< it has scored

 private:
  const BallFlight& flight_;
  bool stopped_ = false;
};

}  // namespace pemma
