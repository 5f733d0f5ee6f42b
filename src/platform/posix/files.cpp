/*
 * Maps file operations onto single POSIX calls, most of which return -1 on failure with the reason
 * in errno. Nothing is retried, and read and write may move fewer bytes than asked, so the caller
 * must loop.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system_files.h"

namespace platform::system_files {

// O_NOFOLLOW refuses a link as the last part of the path, and O_NONBLOCK keeps a named pipe from
// holding up the open.
int create(const Path& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
}

// O_EXCL makes this fail when the name exists already, where create would empty the file.
int create_new(const Path& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
}

int open_to_read(const Path& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY); }

std::ptrdiff_t read(int file, void* bytes, std::size_t count) { return ::read(file, bytes, count); }

std::ptrdiff_t write(int file, const void* bytes, std::size_t count) { return ::write(file, bytes, count); }

std::ptrdiff_t plain_size(int file) {
  struct stat status {};
  // An empty file gives 0, so -1 is left to mean a failure or something other than a regular file.
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  return status.st_size;
}

int sync(int file) { return ::fsync(file); }

int close(int file) { return ::close(file); }

int replace(const Path& from, const Path& to) { return ::rename(from.c_str(), to.c_str()); }

/// Makes a rename last through a power cut. Should this fail, the old file or the new is still there whole.
void sync_folder(const Path& folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  ::fsync(handle);
  ::close(handle);
}

void remove(const Path& path) { ::unlink(path.c_str()); }

}  // namespace platform::system_files
