/*
 * Finds the sounds below a path, then lists them with their lengths or exports one by name. Both
 * commands read through sounds_below and bake with the cache for previews.
 */
#include <algorithm>

#include "base/error.h"
#include "base/jobs.h"
#include "base/program.h"
#include "pictures/library.h"
#include "preview/preview.h"
#include "sounds/mixing.h"

namespace bake {
namespace {

std::vector<SoundSource> sounds_below(const fs::path& path, Faults& faults) {
  const Library library(Library::root_for(path));
  std::vector<SoundSource> sounds;
  for (const fs::path& file : files_below(path)) {
    // A file that cannot be read costs only its own sounds; the rest are still read.
    try {
      std::ranges::move(read_sounds(file, library.name_of(file)), std::back_inserter(sounds));
    } catch (const Error& fault) {
      faults.emplace_back(fault.what());
    }
  }
  return sounds;
}

}  // namespace

Faults list_sounds(const fs::path& path) {
  Faults faults;
  const std::vector<SoundSource> sounds = sounds_below(path, faults);
  const Cache cache = Cache::for_previews();
  // Each job writes only its own line, so no lock is needed and the order is that of the sources.
  // A failed job leaves its line empty, and nothing is printed for it.
  std::vector<std::string> lines(sounds.size());
  Jobs jobs;
  for (size_t i = 0; i < sounds.size(); ++i)
    jobs.add([&, i] {
      lines[i] =
          fmt::format("{}  {:.2f} s  {}\n", sounds[i].name, bake_sound(cache, sounds[i]).seconds, sounds[i].title);
    });
  std::ranges::move(jobs.run(), std::back_inserter(faults));
  for (const std::string& line : lines) fmt::print("{}", line);
  return faults;
}

Faults export_sound(const fs::path& assets, const std::string& name, const fs::path& out) {
  Faults faults;
  const std::vector<SoundSource> sounds = sounds_below(assets, faults);
  const auto sound = std::ranges::find(sounds, name, &SoundSource::name);
  if (sound == sounds.end()) {
    faults.push_back("there is no sound " + name);
    // Faults from reading go along, as they may tell why the sound was not found.
    return faults;
  }
  const ScratchFolder scratch;
  write_file(scratch / "baked.ogg", bake_sound(Cache::for_previews(), *sound).ogg);
  // sox picks the format from the extension of `out`.
  run_program({"sox", scratch / "baked.ogg", fs::absolute(out)});
  return {};
}

}  // namespace bake
