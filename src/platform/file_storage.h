#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/storage/storage.h"

namespace platform {

/// The system calls that a store is made of, so that a test can fail each of them.
struct FileCalls {
  std::function<int(const char*)> create = [](const char* path) {
    return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  };
  std::function<ssize_t(int, const void*, std::size_t)> write = ::write;
  std::function<int(int)> sync = ::fsync;
  std::function<int(int)> close = ::close;
  std::function<int(const char*, const char*)> rename = ::rename;
};

/// Files in a folder on disk. A store is a new file, fsync and rename.
class FileStorage : public engine::Storage {
 public:
  /// Makes the folder when it is missing.
  explicit FileStorage(std::filesystem::path folder, FileCalls calls = {});

  std::optional<std::string> read(std::string_view name) override;
  bool write(std::string_view name, std::string_view bytes) override;
  void remove(std::string_view name) override;
  std::string path_of(std::string_view name) const override { return folder_ / name; }

 private:
  bool write_whole(const std::string& path, std::string_view bytes) const;
  void sync_folder() const;

  std::filesystem::path folder_;
  FileCalls calls_;
};

}  // namespace platform
