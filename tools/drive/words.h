#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace pemma::drive {

std::optional<double> as_number(std::string_view word);

/// The words of a script's line, taken from the front. Asking for what is not there throws std::runtime_error.
class Words {
 public:
  /// Double quotes make one word of a text; outside them `#` begins a comment.
  explicit Words(std::string_view line);

  bool empty() const { return words_.empty(); }
  std::size_t size() const { return words_.size(); }
  bool at_text() const { return !empty() && words_.front().quoted; }
  /// How many numbers come next.
  std::size_t numbers_ahead() const;

  std::string word();
  double number();
  /// A whole number that is not negative.
  int count();
  int count_or(int fallback) { return numbers_ahead() > 0 ? count() : fallback; }
  /// Takes the next word if it is this one.
  bool take(std::string_view keyword);
  /// True for the first of two words, false for the second.
  bool either(std::string_view yes, std::string_view no);
  void expect_end() const;

 private:
  struct Word {
    std::string text;
    bool quoted;
  };

  std::deque<Word> words_;
};

}  // namespace pemma::drive
