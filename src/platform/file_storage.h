#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "engine/storage/storage.h"

namespace platform {

/// The system calls that a store is made of, so that a test can fail each of them.
struct FileCalls {
  /// Never follows a link, nor waits for a reader at a pipe.
  std::function<int(const char*)> create = [](const char* path) {
    return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  };
  std::function<ssize_t(int, const void*, std::size_t)> write = ::write;
  std::function<int(int)> sync = ::fsync;
  std::function<int(int)> close = ::close;
  std::function<int(const char*, const char*)> rename = ::rename;
};

/// A file of the game's that is there but cannot be read: it is left as it is.
class UnreadableFile : public std::runtime_error {
 public:
  UnreadableFile(std::string path, const std::string& why)
      : std::runtime_error(path + " cannot be read: " + why), path_(std::move(path)) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// Files in a folder on disk. A store is a new file, fsync and rename.
class FileStorage : public engine::Storage {
 public:
  /// A save is a few dozen kilobytes; anything much larger is not one of the game's files.
  static constexpr std::size_t largest_file = std::size_t{1} << 20;

  /// Makes the folder when it is missing.
  explicit FileStorage(std::filesystem::path folder, FileCalls calls = {});

  /// Throws UnreadableFile for a file that is there but is no plain file of a sensible size, or cannot be read.
  std::optional<std::string> read(std::string_view name) override;
  bool write(std::string_view name, std::string_view bytes) override;
  void remove(std::string_view name) override;
  std::string path_of(std::string_view name) const override { return folder_ / name; }

  /// Whether the folder is there and a file can be made in it.
  bool writable() const;

 private:
  bool write_whole(const std::string& path, std::string_view bytes) const;
  int create(const std::string& path) const;
  void sync_folder() const;

  std::filesystem::path folder_;
  FileCalls calls_;
};

}  // namespace platform
