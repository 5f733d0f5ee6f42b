#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>

#include "platform/system_files.h"

namespace platform::system_files {
namespace {

unsigned limited(std::size_t count) { return static_cast<unsigned>(std::min<std::size_t>(count, INT_MAX)); }

}  // namespace

int create(const Path& path) {
  return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

/// A link in the way is looked at itself, not at where it leads, so that the name counts as taken.
int create_new(const Path& path) {
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD why = ::GetLastError();
    errno = why == ERROR_FILE_EXISTS || why == ERROR_ALREADY_EXISTS ? EEXIST
            : why == ERROR_PATH_NOT_FOUND                           ? ENOENT
            : why == ERROR_DISK_FULL                                ? ENOSPC
                                                                    : EACCES;
    return -1;
  }
  const int descriptor = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_WRONLY | _O_BINARY);
  if (descriptor < 0) ::CloseHandle(file);
  return descriptor;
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
