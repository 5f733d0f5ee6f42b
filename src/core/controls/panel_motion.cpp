/*
 * Animates a panel's scale: open() overshoots and then settles, and shrink() ends by resetting for
 * the next opening.
 */
#include "core/controls/panel_motion.h"

#include "core/game.h"

namespace pemma {
namespace {

constexpr double overshoot = 1.15;
constexpr double pop_rate = 0.1;
constexpr double settle_rate = 0.01;

}  // namespace

bool PanelMotion::open(const Game& game) {
  if (reached_max_scale_) return !settled() && game.approach(scale_, full_scale_, settle_rate);
  const double largest = overshoot * full_scale_;
  // Growth slows towards the top: halfway, the factor is 0.1 + 0.5 = 0.6, and the 0.1 keeps it
  // from stalling at the end.
  const double ease = scale_ == 0 ? 1 : 0.1 + (largest - scale_) / largest;
  reached_max_scale_ = game.approach(scale_, largest, pop_rate * ease);
  return false;
}

bool PanelMotion::shrink(const Game& game) {
  if (!game.approach(scale_, 0, pop_rate)) return false;
  reset();
  return true;
}

}  // namespace pemma
