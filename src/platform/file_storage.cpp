#include "platform/file_storage.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <memory>
#include <system_error>

namespace platform {

FileStorage::FileStorage(std::filesystem::path folder, FileCalls calls)
    : folder_(std::move(folder)), calls_(std::move(calls)) {
  // A folder that cannot be made shows as a failed store; the game can still be played.
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
}

std::optional<std::string> FileStorage::read(std::string_view name) {
  const std::string path = path_of(name);
  const auto unreadable = [&] {
    const int cause = errno;
    return std::system_error(cause, std::generic_category(), fmt::format("cannot read {}", path));
  };
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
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
  const std::string path = path_of(name);
  const std::string draft = path + ".new";
  if (!write_whole(draft, bytes) || calls_.rename(draft.c_str(), path.c_str()) != 0) {
    ::unlink(draft.c_str());
    return false;
  }
  sync_folder();
  return true;
}

bool FileStorage::write_whole(const std::string& path, std::string_view bytes) const {
  const int file = calls_.create(path.c_str());
  if (file < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = calls_.write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  const bool on_disk = bytes.empty() && calls_.sync(file) == 0;
  return calls_.close(file) == 0 && on_disk;
}

/// Makes the rename last through a power cut. Should this fail, the old file or the new is still there whole.
void FileStorage::sync_folder() const {
  const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  calls_.sync(folder);
  ::close(folder);
}

void FileStorage::remove(std::string_view name) { ::unlink(path_of(name).c_str()); }

}  // namespace platform
