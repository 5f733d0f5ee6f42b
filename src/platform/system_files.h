#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>

/// The file calls of the system the game runs on, which a store of the game's files is made of.
namespace platform::system_files {

using Path = std::filesystem::path;

/// A new, empty file to write, or -1.
int create(const Path& path);
/// How many bytes were written, or -1.
std::ptrdiff_t write(int file, const void* bytes, std::size_t count);
/// Waits until what was written is on the disk. 0 when it is.
int sync(int file);
int close(int file);
/// Gives the file at `from` the name `to` in one step, replacing what had that name, and waits until that is on the
/// disk as far as the system lets a program wait for it. 0 when done.
int replace(const Path& from, const Path& to);
/// Waits until the folder's names are on the disk, where the system keeps them apart from the files.
void sync_folder(const Path& folder);
std::FILE* open_to_read(const Path& path);
void remove(const Path& path);

}  // namespace platform::system_files
