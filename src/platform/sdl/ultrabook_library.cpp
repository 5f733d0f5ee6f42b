/*
 * Binds two functions from a library in the program's own folder. find() gives null where the
 * library or the name is missing, so sc_init_dll() runs through without checks between steps.
 */
#include "platform/sdl/ultrabook_library.h"

#include "platform/sdl/folders.h"
#include "platform/sdl/sdl.h"

namespace platform {

void UltrabookLibrary::sc_init_dll() {
  library_.reset(SDL_LoadObject((program_folder() + "ultrabook.dll").c_str()));
  get_state_ = find("SampleFunctionNumbers");
  clicked_ = find("SetClick");
}

UltrabookLibrary::Function UltrabookLibrary::find(const char* name) const {
  return library_ ? reinterpret_cast<Function>(SDL_LoadFunction(library_.get(), name)) : nullptr;
}

void UltrabookLibrary::Unload::operator()(void* library) const { SDL_UnloadObject(library); }

}  // namespace platform
