#pragma once

#include <string>
#include <vector>

namespace bake {

/// Runs a program found on the PATH, without a shell, and returns what it printed. Throws if it fails.
std::string run_program(const std::vector<std::string>& arguments);

}  // namespace bake
