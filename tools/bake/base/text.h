#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

inline constexpr std::string_view blanks = " \t\r\n";

/// The non-empty stretches of `text` between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = blanks);
std::string join(const std::vector<std::string>& words, std::string_view separator = " ");

/// These throw unless the whole text is a number.
double to_number(std::string_view text);
int to_count(std::string_view text);

/// Numbers separated by blanks or commas.
std::vector<double> to_numbers(std::string_view text);

}  // namespace bake
