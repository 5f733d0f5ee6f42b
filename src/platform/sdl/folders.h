#pragma once

#include <optional>
#include <string>

namespace platform {

/// Where the running program lies, with a separator at its end.
std::string program_folder();
/// The baked data, found relative to the running program.
std::string data_folder();
/// The player's own folder for the save file; made when it is missing. Nothing when it cannot be made.
std::optional<std::string> home_folder();

}  // namespace platform
