#include "platform/file_storage.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <memory>
#include <system_error>

#include "engine/storage/files.h"

namespace platform {

FileStorage::FileStorage(std::string_view folder, FileCalls calls)
    : folder_(engine::file_path(folder)), calls_(std::move(calls)) {
  // A folder that cannot be made shows as a failed store; the game can still be played.
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
}

std::string FileStorage::path_of(std::string_view name) const { return engine::utf8_of(folder_ / name); }

std::optional<std::string> FileStorage::read(std::string_view name) {
  const std::filesystem::path path = folder_ / name;
  const auto unreadable = [&] {
    const int cause = errno;
    return std::system_error(cause, std::generic_category(), fmt::format("cannot read {}", engine::utf8_of(path)));
  };
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(system_files::open_to_read(path), std::fclose);
  if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (!file) throw unreadable();

  std::string bytes;
  std::array<char, 16384> block{};
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
    bytes.append(block.data(), count);
  if (std::ferror(file.get()) != 0) throw unreadable();
  return bytes;
}

bool FileStorage::write(std::string_view name, std::string_view bytes) {
  const std::filesystem::path path = folder_ / name;
  std::filesystem::path draft = path;
  draft += ".new";
  if (!write_whole(draft, bytes) || calls_.replace(draft, path) != 0) {
    system_files::remove(draft);
    return false;
  }
  calls_.sync_folder(folder_);
  return true;
}

bool FileStorage::write_whole(const std::filesystem::path& path, std::string_view bytes) const {
  const int file = calls_.create(path);
  if (file < 0) return false;
  while (!bytes.empty()) {
    const std::ptrdiff_t written = calls_.write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  const bool on_disk = bytes.empty() && calls_.sync(file) == 0;
  return calls_.close(file) == 0 && on_disk;
}

void FileStorage::remove(std::string_view name) { system_files::remove(folder_ / name); }

}  // namespace platform
