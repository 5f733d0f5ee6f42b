#include "platform/sdl/folders.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/storage/files.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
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
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", folder_name), SDL_free);
  if (!folder) return std::nullopt;
  return folder.get();
}

}  // namespace platform
