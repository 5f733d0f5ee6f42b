#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file);

/// Makes the file's folder too. Other processes see the old content or the new, never a mixture.
void write_file(const fs::path& file, std::string_view content);

/// Leaves an equal file and its date alone, so that nothing is rebuilt because of it.
void update_file(const fs::path& file, std::string_view content);

/// Every file below a folder, sorted and without hidden ones; for a file, that file.
std::vector<fs::path> files_below(const fs::path& path);

/// A folder for temporary files, which goes with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  fs::path operator/(const fs::path& name) const { return path_ / name; }

 private:
  fs::path path_;
};

}  // namespace bake
