#include "platform/file_storage.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {
namespace {

/// Closes the file it holds as it ends.
struct OpenFile {
  explicit OpenFile(int descriptor) : descriptor(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) ::close(descriptor);
  }
  int descriptor;
};

/// Why a file of this kind and size cannot be one of the game's, or nothing when it can.
const char* unfit(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return "it is not a plain file";
  if (static_cast<std::size_t>(status.st_size) > FileStorage::largest_file) return "it is far too large";
  return nullptr;
}

/// A pipe, a device, a file far too large, at the end of a link or not, is not the game's: it is never replaced.
bool replaceable(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return errno == ENOENT;
  return unfit(status) == nullptr;
}

}  // namespace

FileStorage::FileStorage(std::filesystem::path folder, FileCalls calls)
    : folder_(std::move(folder)), calls_(std::move(calls)) {
  // A folder that cannot be made shows as a failed store; the game can still be played.
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
}

std::optional<std::string> FileStorage::read(std::string_view name) {
  const std::string path = path_of(name);
  // Opening a pipe without O_NONBLOCK would wait for a writer, and reading a device could go on for ever.
  const OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (file.descriptor < 0) throw UnreadableFile(path, std::strerror(errno));
  struct stat status {};
  if (::fstat(file.descriptor, &status) != 0) throw UnreadableFile(path, std::strerror(errno));
  if (const char* why = unfit(status)) throw UnreadableFile(path, why);

  std::string bytes;
  std::array<char, 16384> block{};
  for (;;) {
    const ssize_t count = ::read(file.descriptor, block.data(), block.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw UnreadableFile(path, std::strerror(errno));
    if (count == 0) return bytes;
    bytes.append(block.data(), static_cast<std::size_t>(count));
    // It may have grown since it was looked at.
    if (bytes.size() > largest_file) throw UnreadableFile(path, "it is far too large");
  }
}

bool FileStorage::write(std::string_view name, std::string_view bytes) {
  const std::string path = path_of(name);
  const std::string draft = path + ".new";
  if (!replaceable(path) || !replaceable(draft)) return false;
  if (!write_whole(draft, bytes)) return false;
  if (calls_.rename(draft.c_str(), path.c_str()) != 0) {
    ::unlink(draft.c_str());
    return false;
  }
  sync_folder();
  return true;
}

/// Leaves no draft behind, unless one that is not the game's was there before.
bool FileStorage::write_whole(const std::string& path, std::string_view bytes) const {
  const int file = create(path);
  if (file < 0) return false;
  struct stat status {};
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    calls_.close(file);
    return false;
  }
  while (!bytes.empty()) {
    const ssize_t written = calls_.write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  const bool on_disk = bytes.empty() && calls_.sync(file) == 0;
  const bool whole = calls_.close(file) == 0 && on_disk;
  if (!whole) ::unlink(path.c_str());
  return whole;
}

/// The folder may have been removed while the game was played; it is made again, and said so.
int FileStorage::create(const std::string& path) const {
  const int file = calls_.create(path.c_str());
  if (file >= 0 || errno != ENOENT) return file;
  std::error_code failure;
  if (!std::filesystem::create_directories(folder_, failure)) return file;
  fmt::print(stderr,
             "The folder of the saved game, {}, had been removed; it was made again and the game is saved there.\n",
             folder_.string());
  return calls_.create(path.c_str());
}

/// Makes the rename last through a power cut. Should this fail, the old file or the new is still there whole.
void FileStorage::sync_folder() const {
  const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  calls_.sync(folder);
  ::close(folder);
}

void FileStorage::remove(std::string_view name) { ::unlink(path_of(name).c_str()); }

bool FileStorage::writable() const {
  std::string probe = folder_ / ".writable-XXXXXX";
  const OpenFile file(::mkstemp(probe.data()));
  if (file.descriptor < 0) return false;
  ::unlink(probe.c_str());
  return true;
}

}  // namespace platform
