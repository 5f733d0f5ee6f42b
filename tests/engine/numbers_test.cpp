/*
 * Checks exact_text, which writes a double as plain decimals without an exponent, and read_number,
 * which gives a number only for a text that is one from end to end. Tables cover the edge cases,
 * seeded random numbers go through both functions, and the standard library's conversions give a
 * second opinion where it has them.
 */
#include <gmock/gmock.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <random>

#include "engine/numbers.h"

namespace engine {
namespace {

// The save file must hold the same text for the same number on every platform, as it always has.
TEST(Numbers, ExactTextIsTheShortestPlainDecimalsThatReadBack) {
  const std::vector<std::pair<double, std::string>> cases{
      {0, "0"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {46085.123456789, "46085.123456789"},
      {1e-7, "0.0000001"},
      {1234500, "1234500"},
      {1e16, "10000000000000000"},
      {0x1p53 - 1, "9007199254740991"},
      {1e23, "99999999999999991611392"},
      {5e-324, "0." + std::string(323, '0') + "5"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(exact_text(number), text) << text;
}

TEST(Numbers, EveryNumberWrittenReadsBackTheSame) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> power(-30, 30);
  for (int round = 0; round < 50'000; ++round) {
    // Random bits reach any magnitude, and also infinities and NaN, which are skipped. The other
    // two spread evenly over the powers of ten, the last rounded to hundredths, which turns the
    // tiny ones into 0.
    for (const double number : {std::bit_cast<double>(random()), std::pow(10.0, power(random)),
                                std::round(std::pow(10.0, power(random)) * 100) / 100}) {
      if (!std::isfinite(number)) continue;
      const std::string text = exact_text(number);
      ASSERT_EQ(read_number(text), number == 0 ? 0 : number) << text;
#if defined(__cpp_lib_to_chars)
      std::array<char, 400> digits{};
      // Minus zero is passed as 0, since to_chars would write it as -0 and exact_text does not.
      const auto written =
          std::to_chars(digits.begin(), digits.end(), number == 0 ? 0 : number, std::chars_format::fixed);
      ASSERT_EQ(text, std::string(digits.begin(), written.ptr));
#endif
    }
  }
}

TEST(Numbers, ReadsAWholeFiniteNumberAndNothingElse) {
  const std::vector<std::pair<std::string, std::optional<double>>> cases{
      {"12", 12},    {"-3e2", -300}, {"1.", 1},    {".5", 0.5},   {"2.5E-1", 0.25},   {"007", 7},
      {"", {}},      {"-", {}},      {".", {}},    {"+4", {}},    {" 4", {}},         {"4 ", {}},
      {"1e", {}},    {"1e+", {}},    {"0x10", {}}, {"1,5", {}},   {"inf", {}},        {"nan", {}},
      {"1e999", {}}, {"1e-999", {}}, {"--1", {}},  {"1.2.3", {}}, {"5e-324", 5e-324},
  };
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(read_number(text), number) << text;
#if defined(__cpp_lib_to_chars)
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars stops without an error at the comma of 1,5 and accepts inf and nan, hence the
    // checks of the end and of finiteness.
    const bool taken = error == std::errc{} && end == text.data() + text.size() && std::isfinite(parsed);
    EXPECT_EQ(read_number(text).has_value(), taken) << text;
#endif
  }
}

}  // namespace
}  // namespace engine
