/*
 * Converts paths between UTF-8 and the system's form, follows links and reads whole files;
 * failures end in a result, not in an error of the file system.
 */
#include "engine/storage/files.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

std::filesystem::path file_path(std::string_view utf8) {
  // The char8_t type is what tells the path that the bytes are UTF-8.
  return {std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size())};
}

std::string utf8_of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

std::filesystem::path followed(std::filesystem::path path) {
  namespace fs = std::filesystem;
  constexpr int most_links = 40;  // as many as the system follows itself
  std::error_code failure;
  for (int links = 0; links < most_links && fs::is_symlink(fs::symlink_status(path, failure)); ++links) {
    const fs::path target = fs::read_symlink(path, failure);
    if (failure) break;
    // A relative target counts from the link's own folder: saves/a pointing to b leads to saves/b.
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

std::optional<std::string> file_bytes(std::string_view utf8_path) {
  const std::ifstream file(file_path(utf8_path), std::ios::binary);
  std::ostringstream bytes;
  if (!file || !(bytes << file.rdbuf())) return std::nullopt;
  return std::move(bytes).str();
}

}  // namespace engine
