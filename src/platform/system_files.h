#pragma once

#include <cstddef>
#include <filesystem>

/// The file calls of the system the game runs on, which a store of the game's files is made of.
namespace platform::system_files {

using Path = std::filesystem::path;

/// A new, empty file to write, or -1. It is never made at the end of a link, nor waits for a reader at a pipe.
int create(const Path& path);
/// A new file under a name that nothing has yet, not even a link, or -1, with errno EEXIST when something has it.
int create_new(const Path& path);
/// A file to read, or -1. It never waits for a writer at a pipe.
int open_to_read(const Path& path);
/// How many bytes were read or written, or -1.
std::ptrdiff_t read(int file, void* bytes, std::size_t count);
std::ptrdiff_t write(int file, const void* bytes, std::size_t count);
/// Whether an open file is a plain file, and how large; -1 for another kind.
std::ptrdiff_t plain_size(int file);
/// Waits until what was written is on the disk. 0 when it is.
int sync(int file);
int close(int file);
/// Gives the file at `from` the name `to` in one step, replacing what had that name, and waits until that is on the
/// disk as far as the system lets a program wait for it. 0 when done.
int replace(const Path& from, const Path& to);
/// Waits until the folder's names are on the disk, where the system keeps them apart from the files.
void sync_folder(const Path& folder);
void remove(const Path& path);

}  // namespace platform::system_files
