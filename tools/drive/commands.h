#pragma once

#include <filesystem>
#include <string_view>

#include "drive/driver.h"

namespace pemma::drive {

/// Runs one line of a script; `folder` is where its includes are. False for a blank line or a comment.
bool run_command(Driver& driver, std::string_view line, const std::filesystem::path& folder);
/// Runs each line; what it throws names the line that failed.
void run_script(Driver& driver, std::string_view script, const std::filesystem::path& folder);

/// The play-throughs, which the build links beside the game's data. Any script can include them.
std::filesystem::path plays_folder();

}  // namespace pemma::drive
