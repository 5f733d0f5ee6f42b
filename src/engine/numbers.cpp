#include "engine/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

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

std::string exact_text(double value) {
  if (value == 0 || !std::isfinite(value)) return "0";
  // From 2^53 on every double is a whole number, and its exact digits are as short as any that read back.
  if (std::fabs(value) >= 0x1p53) return fmt::format("{:.0f}", value);
  // Below, the shortest digits that read back, laid out without an exponent.
  const std::string shortest = fmt::format("{}", value);
  const bool negative = shortest.front() == '-';
  const std::size_t exponent_at = std::min(shortest.find('e'), shortest.size());
  std::string digits = shortest.substr(negative, exponent_at - negative);
  const std::size_t dot = std::min(digits.find('.'), digits.size());
  if (dot < digits.size()) digits.erase(dot, 1);
  const std::size_t leading_zeros = digits.find_first_not_of('0');
  digits.erase(0, leading_zeros);
  const int exponent = exponent_at < shortest.size() ? std::atoi(shortest.c_str() + exponent_at + 1) : 0;
  const int point = static_cast<int>(dot) - static_cast<int>(leading_zeros) + exponent;
  const int count = static_cast<int>(digits.size());
  std::string text = negative ? "-" : "";
  if (point <= 0) return text + "0." + std::string(-point, '0') + digits;
  if (point >= count) return text + digits + std::string(point - count, '0');
  return text + digits.substr(0, point) + '.' + digits.substr(point);
}

namespace {

/// Skips a run of digits; true if there was one.
bool skip_digits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  return at > start;
}

/// True if the whole text is a number: `-`, digits with a point among or around them, then `e`, a sign and digits.
bool is_written_number(std::string_view text) {
  std::size_t at = text.starts_with('-') ? 1 : 0;
  const bool whole = skip_digits(text, at);
  bool fraction = false;
  if (at < text.size() && text[at] == '.') fraction = skip_digits(text, ++at);
  if (!whole && !fraction) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    if (++at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (!skip_digits(text, at)) return false;
  }
  return at == text.size();
}

}  // namespace

std::optional<double> read_number(std::string_view text) {
  if (!is_written_number(text)) return std::nullopt;
  // The game never changes the locale, so strtod reads a point as C's does; it rounds as from_chars does.
  const std::string copy(text);
  errno = 0;
  const double number = std::strtod(copy.c_str(), nullptr);
  // Out of range is too large, or so small that it became 0; the tiniest numbers above 0 are kept.
  if (!std::isfinite(number) || (errno == ERANGE && number == 0)) return std::nullopt;
  return number;
}

double wrapped(double value, double period) {
  if (value >= 0 && value < period) return value;
  const double rest = value - std::floor(value / period) * period;
  return rest >= 0 && rest < period ? rest : 0;
}

}  // namespace engine
