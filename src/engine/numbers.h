#pragma once

#include <optional>
#include <string>
#include <string_view>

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
/// The fewest plain decimals that read back as the same finite number, exactly as `std::to_chars` writes them in
/// fixed notation: the save file's numbers, the same text on every platform.
std::string exact_text(double value);
/// A finite number written in plain or exponent notation that takes the whole text, as `std::from_chars` reads one;
/// nothing for anything else, or for a number too large or too small to hold.
std::optional<double> read_number(std::string_view text);

}  // namespace engine
