/*
 * Reads, writes and lists files for the bake tools, turning failures to read or write into Error
 * with the path in it.
 */
#include "base/files.h"

#include <glib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/error.h"

namespace bake {

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Error("cannot read {}", file.string());
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

void write_file(const fs::path& file, std::string_view content) {
  // A bare file name has no parent, and there is no folder to make.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  if (!g_file_set_contents_full(file.c_str(), content.data(), std::ssize(content), G_FILE_SET_CONTENTS_CONSISTENT, 0666,
                                nullptr))
    throw Error("cannot write {}", file.string());
}

void update_file(const fs::path& file, std::string_view content) {
  std::error_code missing;
  // For a missing file the size comes back as the largest possible value, which matches no
  // content, so the file is written without being read first. Comparing sizes also spares reading
  // files that surely differ.
  if (fs::file_size(file, missing) != content.size() || read_file(file) != content) write_file(file, content);
}

std::vector<fs::path> files_below(const fs::path& path) {
  if (!fs::exists(path)) throw Error("there is no {}", path.string());
  if (!fs::is_directory(path)) return {path};
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(path))
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry.path());
  // Directory iteration has no fixed order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

ScratchFolder::ScratchFolder() {
  // The call replaces the X's in place, so the pattern must be a writable string.
  std::string pattern = fs::temp_directory_path() / "pemma-bake-XXXXXX";
  if (!g_mkdtemp(pattern.data())) throw Error("cannot make {}", pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The overload with an error code keeps the destructor from throwing.
  fs::remove_all(path_, ignored);
}

}  // namespace bake
