/*
 * Splits and joins words and turns text into numbers strictly. to_count and to_numbers both go
 * through to_number, so they refuse the same malformed text.
 */
#include "base/text.h"

#include <charconv>
#include <cmath>

#include "base/error.h"

namespace bake {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    // For the last word `end` is npos: substr then stops at the end of the text, and the next
    // search finds nothing, which ends the loop.
    const size_t end = text.find_first_of(separators, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

std::string join(const std::vector<std::string>& words, std::string_view separator) {
  std::string text;
  for (const std::string& word : words) {
    // Comparing addresses finds the first word even when later words are equal to it.
    if (&word != words.data()) text += separator;
    text += word;
  }
  return text;
}

double to_number(std::string_view text) {
  // std::from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const char* last = text.data() + text.size();
  const auto [end, fault] = std::from_chars(text.data(), last, value);
  // "12px" leaves `end` short of `last`, while "inf" parses and is refused for not being finite.
  if (fault != std::errc{} || end != last || !std::isfinite(value)) throw Error("\"{}\" is not a number", text);
  return value;
}

int to_count(std::string_view text) {
  constexpr double largest_count = 10000;
  const double value = to_number(text);
  if (value < 0 || value > largest_count || value != std::floor(value)) throw Error("\"{}\" is not a count", text);
  return static_cast<int>(value);
}

std::vector<double> to_numbers(std::string_view text) {
  std::vector<double> numbers;
  for (const std::string& word : split(text, " ,\t\r\n")) numbers.push_back(to_number(word));
  return numbers;
}

}  // namespace bake
