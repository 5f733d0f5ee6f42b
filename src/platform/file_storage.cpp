#include "platform/file_storage.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "engine/say.h"
#include "engine/storage/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Closes the file it holds as it ends.
struct OpenFile {
  explicit OpenFile(int descriptor) : descriptor(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) system_files::close(descriptor);
  }
  int descriptor;
};

/// Why a file of this kind and size cannot be one of the game's, or nothing when it can.
const char* unfit(std::ptrdiff_t plain_size) {
  if (plain_size < 0) return "it is not a plain file";
  if (static_cast<std::size_t>(plain_size) > FileStorage::largest_file) return "it is far too large";
  return nullptr;
}

/// A pipe, a device, a file far too large, at the end of a link or not, is not the game's: it is never replaced.
bool replaceable(const fs::path& path) {
  std::error_code failure;
  const fs::file_status status = fs::status(path, failure);
  if (status.type() == fs::file_type::not_found) return true;
  return !failure && fs::is_regular_file(status) && fs::file_size(path, failure) <= FileStorage::largest_file &&
         !failure;
}

/// The file that a path names, through every link on the way, as far as links lead: a save may be a link into a
/// folder that is kept elsewhere, and is then stored there.
fs::path followed(fs::path path) {
  constexpr int most_links = 40;  // as many as the system follows itself
  std::error_code failure;
  for (int links = 0; links < most_links && fs::is_symlink(fs::symlink_status(path, failure)); ++links) {
    const fs::path target = fs::read_symlink(path, failure);
    if (failure) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

fs::path draft_of(const fs::path& path) {
  fs::path draft = path;
  return draft += ".new";
}

}  // namespace

FileStorage::FileStorage(std::string_view folder, FileCalls calls)
    : folder_(engine::file_path(folder)), calls_(std::move(calls)) {
  // A folder that cannot be made shows as a failed store; the game can still be played.
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
}

std::string FileStorage::path_of(std::string_view name) const { return engine::utf8_of(folder_ / name); }

std::optional<std::string> FileStorage::read(std::string_view name) {
  const std::string path = path_of(name);
  // Opening a pipe that waited for a writer, or reading a device, could go on for ever.
  const OpenFile file(system_files::open_to_read(folder_ / name));
  if (file.descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (file.descriptor < 0) throw UnreadableFile(path, std::strerror(errno));
  if (const char* why = unfit(system_files::plain_size(file.descriptor))) throw UnreadableFile(path, why);

  std::string bytes;
  std::array<char, 16384> block{};
  for (;;) {
    const std::ptrdiff_t count = system_files::read(file.descriptor, block.data(), block.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw UnreadableFile(path, std::strerror(errno));
    if (count == 0) return bytes;
    bytes.append(block.data(), static_cast<std::size_t>(count));
    // It may have grown since it was looked at.
    if (bytes.size() > largest_file) throw UnreadableFile(path, "it is far too large");
  }
}

bool FileStorage::write(std::string_view name, std::string_view bytes) {
  const fs::path path = followed(folder_ / name);
  const fs::path draft = draft_of(path);
  if (lock_ && !lock_->renew()) return false;
  if (!replaceable(path) || !replaceable(draft)) return false;
  if (!write_whole(draft, bytes)) return false;
  // Another game may have removed the folder and made it again since the look above, before the new file went into
  // it: the lock is looked at once more, now that the new file is there, before it takes the save's place. A new file
  // in the other game's folder is left there, since by now the name may be its own.
  if (lock_ && !lock_->renew()) return false;
  if (calls_.replace(draft, path) != 0) {
    system_files::remove(draft);
    return false;
  }
  calls_.sync_folder(path.parent_path());
  return true;
}

/// Leaves no draft behind, unless one that is not the game's was there before.
bool FileStorage::write_whole(const fs::path& path, std::string_view bytes) const {
  const int file = create(path);
  if (file < 0) return false;
  if (system_files::plain_size(file) < 0) {
    calls_.close(file);
    return false;
  }
  while (!bytes.empty()) {
    const std::ptrdiff_t written = calls_.write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  const bool on_disk = bytes.empty() && calls_.sync(file) == 0;
  const bool whole = calls_.close(file) == 0 && on_disk;
  if (!whole) system_files::remove(path);
  return whole;
}

int FileStorage::create(const fs::path& path) const {
  const int file = calls_.create(path);
  if (file >= 0 || errno != ENOENT || !made_again()) return file;
  return calls_.create(path);
}

/// The folder may have been removed while the game was played; it is made again, and said so. Another game may have
/// been started on it since, so it is locked again before anything is written there.
bool FileStorage::made_again() const {
  std::error_code failure;
  if (!fs::create_directories(folder_, failure)) return false;
  const bool ours = !lock_ || lock_->renew();
  if (ours)
    engine::say(fmt::format(
        "The folder of the saved game, {}, had been removed; it was made again and the game is saved there.",
        engine::utf8_of(folder_)));
  return ours;
}

void FileStorage::remove(std::string_view name) {
  if (!lock_ || lock_->renew()) system_files::remove(folder_ / name);
}

bool FileStorage::writable() const {
  const fs::path probe = folder_ / fmt::format(".writable-{}", std::random_device{}());
  const int file = system_files::create(probe);
  if (file < 0) return false;
  // Windows removes no file that is open.
  system_files::close(file);
  system_files::remove(probe);
  return true;
}

}  // namespace platform
