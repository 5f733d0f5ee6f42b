/*
 * Reads the command line, runs one command and reports what went wrong. Options are taken out of
 * the arguments first, so that a command is chosen by its name and by how many arguments are left.
 * Faults travel as a list of lines: main prints them to stderr, and the exit status is 1 if there
 * are any.
 */
#include <algorithm>
#include <map>
#include <optional>

#include "base/error.h"
#include "data/build.h"
#include "data/check.h"
#include "preview/preview.h"

namespace bake {
namespace {

using Arguments = std::vector<std::string>;

constexpr const char* usage = R"(usage: pemma-bake COMMAND
  build ASSETS --data DIR --headers DIR [--cache DIR]   bake the game data and its headers
  check ASSETS [--cache DIR]                            find empty, clipped and silent assets
  gallery PATH... OUT.png                               a folder, sheet or .poses file as a contact sheet
  strip ASSETS NAME... OUT.png                          every frame of these pictures
  scene FILE.svg OUT.png|OUT.bmp|OUT.svg [--size N]     any SVG, with the palette and its data-uses
  list PATH...                                          sizes, frames, lengths and titles
  sound ASSETS NAME OUT.wav                             one sound, as the game plays it)";

/// Removes "--name VALUE" from the arguments.
std::optional<fs::path> take_option(Arguments& arguments, std::string_view name) {
  const auto option = std::ranges::find(arguments, name);
  // The distance is 0 if the name is absent and 1 if it comes last without a value. In both cases
  // the arguments stay as they are.
  if (arguments.end() - option < 2) return {};
  // This must be a copy, because the erase below moves later arguments into its place.
  const fs::path value = option[1];
  arguments.erase(option, option + 2);
  return value;
}

Faults list(const Arguments& paths) {
  Faults faults;
  // Both listers run on each path, and the faults of one path do not keep the next from being
  // listed.
  for (const std::string& path : paths)
    for (const auto lister : {list_pictures, list_sounds}) std::ranges::move(lister(path), std::back_inserter(faults));
  return faults;
}

Faults run(const std::string& command, Arguments rest) {
  const auto data = take_option(rest, "--data");
  const auto headers = take_option(rest, "--headers");
  const auto cache = take_option(rest, "--cache");
  const auto size = take_option(rest, "--size");

  if (command == "build" && rest.size() == 1 && data && headers) {
    // For the data folder out/data this is out/bake-cache. The weak form also accepts a data
    // folder that does not exist yet.
    const fs::path beside_data = fs::weakly_canonical(fs::absolute(*data) / ".." / "bake-cache");
    build(rest[0], *data, *headers, cache ? Cache(*cache) : Cache::from_environment(beside_data));
    return {};
  }
  if (command == "check" && rest.size() == 1) return check(rest[0], cache ? Cache(*cache) : Cache::for_previews());
  if (command == "gallery" && rest.size() >= 2) return gallery({rest.begin(), rest.end() - 1}, rest.back());
  if (command == "strip" && rest.size() >= 3) return strip(rest[0], {rest.begin() + 1, rest.end() - 1}, rest.back());
  // A size that is not a number makes stoi throw, which main reports like any other fault.
  if (command == "scene" && rest.size() == 2)
    return scene(rest[0], rest[1], size ? std::optional(std::stoi(*size)) : std::nullopt);
  if (command == "list" && !rest.empty()) return list(rest);
  if (command == "sound" && rest.size() == 3) return export_sound(rest[0], rest[1], rest[2]);
  // An unknown command or a wrong number of arguments ends here. The usage counts as a fault, so
  // the exit status is 1.
  return {usage};
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  bake::Faults faults;
  try {
    faults = argc < 2 ? bake::Faults{bake::usage} : bake::run(argv[1], {argv + 2, argv + argc});
  } catch (const std::exception& fault) {
    faults = {fault.what()};
  }
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? 0 : 1;
}
