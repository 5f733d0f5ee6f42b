#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The game keeps every path in UTF-8. This is one in the form the system's file calls take, so that a folder named
/// "Zoë" is found on every system, also where the system's own narrow strings are not UTF-8.
std::filesystem::path file_path(std::string_view utf8);
/// A path as the game keeps it.
std::string utf8_of(const std::filesystem::path& path);
/// The path that a path names, through every link on the way, as far as links lead.
std::filesystem::path followed(std::filesystem::path path);
/// The whole of a file, or nothing when it cannot be read.
std::optional<std::string> file_bytes(std::string_view utf8_path);

}  // namespace engine
