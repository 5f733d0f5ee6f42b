#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/system_files.h"

namespace platform::system_files {

int create(const Path& path) {
  return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

std::ptrdiff_t write(int file, const void* bytes, std::size_t count) {
  return ::_write(file, bytes, static_cast<unsigned>(std::min<std::size_t>(count, INT_MAX)));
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

std::FILE* open_to_read(const Path& path) { return ::_wfopen(path.c_str(), L"rbN"); }

void remove(const Path& path) { ::_wremove(path.c_str()); }

}  // namespace platform::system_files
