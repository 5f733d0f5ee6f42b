#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bake {

/// A fault in the assets, worded for the person who has to mend it.
struct Error : std::runtime_error {
  template <class... Args>
  explicit Error(fmt::format_string<Args...> text, Args&&... args)
      : std::runtime_error(fmt::format(text, std::forward<Args>(args)...)) {}
};

using Faults = std::vector<std::string>;

/// Runs `work`, putting `where` (a file, a line, a name) in front of whatever goes wrong.
template <class Work>
decltype(auto) within(const std::string& where, Work&& work) {
  try {
    return work();
  } catch (const std::exception& fault) {
    throw Error("{}: {}", where, fault.what());
  }
}

}  // namespace bake
