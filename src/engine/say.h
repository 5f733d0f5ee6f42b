#pragma once

#include <string_view>

namespace engine {

/// Writes a line on standard error, for whoever reads it. A line that cannot be written there (a full disk under the
/// desktop's log, a pipe or terminal that has gone, or nothing there at all) is lost, and the game goes on.
void say(std::string_view line);

}  // namespace engine
