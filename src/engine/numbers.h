#pragma once

#include <string>

namespace engine {

/// Comparisons with a limit allow this much, so that ten steps of 0.1 arrive in ten frames.
inline constexpr double tolerance = 1e-5;

constexpr bool at_least(double value, double limit) { return value >= limit - tolerance; }
constexpr bool at_most(double value, double limit) { return value <= limit + tolerance; }
constexpr bool nearly(double value, double other) { return at_least(value, other) && at_most(value, other); }

/// Moves a value by `step` towards a target and lands exactly on it. True once it is there.
constexpr bool step_towards(double& value, double target, double step) {
  const bool rising = value < target;
  value += rising ? step : -step;
  if (rising ? at_least(value, target) : at_most(value, target)) value = target;
  return value == target;
}

/// The nearest whole number.
int rounded(double value);
/// The value brought into [0, period) from either side.
double wrapped(double value, double period);
/// Plain decimals whatever the locale; a whole number has no point.
std::string number_text(double value);

}  // namespace engine
