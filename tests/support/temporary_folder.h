#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/storage/files.h"

/// An empty folder of a test's own, which ends with it. Its path is in UTF-8, as the game keeps paths.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::random_device random;
    for (int tries = 0; tries < 100 && path_.empty(); ++tries) {
      const std::filesystem::path candidate =
          std::filesystem::temp_directory_path() / ("pemma-" + std::to_string(random()));
      if (std::filesystem::create_directory(candidate)) path_ = engine::utf8_of(candidate);
    }
    if (path_.empty()) throw std::runtime_error("cannot make a temporary folder");
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(engine::file_path(path_), ignored);
  }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
