#include "platform/sdl/folders.h"

#include <filesystem>
#include <memory>

#include "platform/sdl/sdl.h"

namespace platform {
namespace {

constexpr const char* folder_name = "pemma-zindle";

}  // namespace

std::string program_folder() { return sdl::own(SDL_GetBasePath(), "cannot find the program's folder").get(); }

std::string data_folder() {
  return (std::filesystem::path(program_folder()) / ".." / "share" / folder_name).lexically_normal();
}

std::optional<std::string> home_folder() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", folder_name), SDL_free);
  if (!folder) return std::nullopt;
  return folder.get();
}

}  // namespace platform
