#include "platform/sdl/folders.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/storage/files.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#elif !defined(_WIN32)
#include <sys/stat.h>

#include <cerrno>
#endif

#include "platform/sdl/sdl.h"

namespace platform {
namespace {

constexpr const char* folder_name = "pemma-zindle";

#if defined(__EMSCRIPTEN__)
// A program of the web build run by node, such as the driver, sees the machine's files; it lies where its script
// does. In a browser there is no such folder (nothing).
EM_JS(char*, script_folder, (), {
  if (typeof process == "undefined" || typeof __dirname == "undefined") return 0;
  return allocateUTF8(__dirname + "/");
});
#endif

#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)
/// Where the desktop keeps the programs' data, by its rules: a relative or empty XDG_DATA_HOME is ignored, so that
/// launches from different folders play the same save.
std::optional<std::filesystem::path> desktop_data_folder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && std::filesystem::path(data).is_absolute()) return data;
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return std::nullopt;
  return std::filesystem::path(home) / ".local" / "share";
}

/// Makes each folder of the path that is missing, for this user alone.
bool make_folders(const std::filesystem::path& folder) {
  std::filesystem::path made;
  for (const auto& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  std::error_code failure;
  return std::filesystem::is_directory(folder, failure);
}
#endif

}  // namespace

std::string program_folder() {
#if defined(__EMSCRIPTEN__)
  if (const std::unique_ptr<char, void (*)(void*)> folder(script_folder(), std::free); folder) return folder.get();
#endif
  return sdl::own(SDL_GetBasePath(), "cannot find the program's folder").get();
}

std::string data_folder() {
  return engine::utf8_of((engine::file_path(program_folder()) / ".." / "share" / folder_name).lexically_normal());
}

std::optional<std::string> home_folder() {
#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)
  const std::optional<std::filesystem::path> data = desktop_data_folder();
  if (!data || !make_folders(*data / folder_name)) return std::nullopt;
  return engine::utf8_of(*data / folder_name / "");
#else
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", folder_name), SDL_free);
  if (!folder) return std::nullopt;
  return folder.get();
#endif
}

}  // namespace platform
