/*
 * Splits a script's line into words once, then hands them out from the front. A command reads its
 * arguments in order, looks ahead where they are optional, and closes with expect_end so that
 * surplus words are reported.
 */
#include "drive/words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/numbers.h"

namespace pemma::drive {

std::optional<double> as_number(std::string_view word) { return engine::read_number(word); }

Words::Words(std::string_view line) {
  constexpr std::string_view blanks = " \t\r";
  // A # counts only where a word would begin: in a#b it is part of the word. At the end of the
  // line the search gives npos, which is not below the size and ends the loop.
  for (std::size_t at = line.find_first_not_of(blanks); at < line.size() && line[at] != '#';) {
    const bool quoted = line[at] == '"';
    const std::size_t start = quoted ? at + 1 : at;
    const std::size_t end = line.find_first_of(quoted ? "\"" : blanks, start);
    if (quoted && end == std::string_view::npos) throw std::runtime_error("a text lacks its closing quote");
    words_.push_back({std::string(line.substr(start, end - start)), quoted});
    at = line.find_first_not_of(blanks, quoted ? end + 1 : end);
  }
}

std::size_t Words::numbers_ahead() const {
  // A quoted "5" is a text and ends the run of numbers.
  const auto other =
      std::ranges::find_if(words_, [](const Word& next) { return next.quoted || !as_number(next.text); });
  return static_cast<std::size_t>(other - words_.begin());
}

std::string Words::word() {
  if (empty()) throw std::runtime_error("the line ends too soon");
  std::string text = std::move(words_.front().text);
  words_.pop_front();
  return text;
}

double Words::number() {
  const std::string text = word();
  if (const auto number = as_number(text)) return *number;
  throw std::runtime_error(fmt::format("'{}' is not a number", text));
}

int Words::count() {
  const double value = number();
  // Refuses 2.5, which rounding changes, as well as -1.
  if (value < 0 || value != engine::rounded(value)) throw std::runtime_error(fmt::format("{} is not a count", value));
  return engine::rounded(value);
}

bool Words::take(std::string_view keyword) {
  // A quoted word is never a keyword, so a text may read like one and still be taken as a text.
  if (empty() || at_text() || words_.front().text != keyword) return false;
  words_.pop_front();
  return true;
}

bool Words::either(std::string_view yes, std::string_view no) {
  if (take(yes)) return true;
  if (take(no)) return false;
  throw std::runtime_error(fmt::format("'{}' or '{}' must follow", yes, no));
}

void Words::expect_end() const {
  if (!empty()) throw std::runtime_error(fmt::format("'{}' is one word too many", words_.front().text));
}

}  // namespace pemma::drive
