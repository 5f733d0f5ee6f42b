#include "engine/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

int rounded(double value) {
  constexpr double limit = 2e9;
  return std::isnan(value) ? 0 : static_cast<int>(std::lround(std::clamp(value, -limit, limit)));
}

std::string number_text(double value) {
  if (!std::isfinite(value)) return "0";
  std::string text = fmt::format("{:.6f}", value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

double wrapped(double value, double period) {
  if (value >= 0 && value < period) return value;
  const double rest = value - std::floor(value / period) * period;
  return rest >= 0 && rest < period ? rest : 0;
}

}  // namespace engine
