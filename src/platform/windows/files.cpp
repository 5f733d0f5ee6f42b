#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/system_files.h"

namespace platform::system_files {
namespace {

unsigned limited(std::size_t count) { return static_cast<unsigned>(std::min<std::size_t>(count, INT_MAX)); }

}  // namespace

int create(const Path& path) {
  return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

int open_to_read(const Path& path) { return ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT); }

std::ptrdiff_t read(int file, void* bytes, std::size_t count) { return ::_read(file, bytes, limited(count)); }

std::ptrdiff_t write(int file, const void* bytes, std::size_t count) { return ::_write(file, bytes, limited(count)); }

std::ptrdiff_t plain_size(int file) {
  struct _stat64 status {};
  if (::_fstat64(file, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) return -1;
  return static_cast<std::ptrdiff_t>(status.st_size);
}

/// Flushes the file's buffers to the disk.
int sync(int file) { return ::_commit(file); }

int close(int file) { return ::_close(file); }

/// A plain rename does not replace a file here. The move returns only once it is on the disk.
int replace(const Path& from, const Path& to) {
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
  errno = ::GetLastError() == ERROR_DISK_FULL ? ENOSPC : EACCES;
  return -1;
}

/// The write-through move has done this already.
void sync_folder(const Path& /*folder*/) {}

void remove(const Path& path) { ::_wremove(path.c_str()); }

}  // namespace platform::system_files
