#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "engine/storage/storage.h"
#include "platform/folder_lock.h"
#include "platform/system_files.h"

namespace platform {

/// The system calls that a store is made of, so that a test can fail each of them.
struct FileCalls {
  using Path = std::filesystem::path;

  std::function<int(const Path&)> create = system_files::create;
  std::function<std::ptrdiff_t(int, const void*, std::size_t)> write = system_files::write;
  std::function<int(int)> sync = system_files::sync;
  std::function<int(int)> close = system_files::close;
  std::function<int(const Path&, const Path&)> replace = system_files::replace;
  std::function<void(const Path&)> sync_folder = system_files::sync_folder;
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

/// Files in a folder on disk. A store is a new file, flushed to the disk, that then takes the old one's name.
class FileStorage : public engine::Storage {
 public:
  /// A save is a few dozen kilobytes; anything much larger is not one of the game's files.
  static constexpr std::size_t largest_file = std::size_t{1} << 20;

  /// Makes the folder when it is missing. Its path is in UTF-8.
  explicit FileStorage(std::string_view folder, FileCalls calls = {});

  /// Throws UnreadableFile for a file that is there but is no plain file of a sensible size, or cannot be read.
  std::optional<std::string> read(std::string_view name) override;
  bool write(std::string_view name, std::string_view bytes) override;
  /// The new file is made in the folder itself, as one that is there neither at the end of a link nor as a link.
  Made make_new(std::string_view name, std::string_view bytes) override;
  void remove(std::string_view name) override;
  std::string path_of(std::string_view name) const override;

  /// Whether the folder is there and a file can be made in it.
  bool writable() const;

  /// From now on each store makes sure that this game still holds the lock of the folder as it is then, first and
  /// again once its new file is written, before that takes the save's place: a store that would write over another
  /// game's save fails.
  void hold(FolderLock& lock) { lock_ = &lock; }

 private:
  bool write_whole(const std::filesystem::path& path, int file, std::string_view bytes) const;
  int create(const std::filesystem::path& path, bool as_new) const;
  bool made_again() const;

  std::filesystem::path folder_;
  FileCalls calls_;
  FolderLock* lock_ = nullptr;
};

}  // namespace platform
