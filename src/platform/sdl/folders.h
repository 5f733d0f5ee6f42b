#pragma once

#include <string>

namespace platform {

/// The baked data, found relative to the running program.
std::string data_folder();
/// The player's own folder for the save file; made when it is missing.
std::string home_folder();

}  // namespace platform
