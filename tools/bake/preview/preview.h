#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "base/files.h"

// The commands for looking at assets, straight from their source. Each does all that it can, and
// returns what went wrong with the rest.
namespace bake {

Faults gallery(const std::vector<fs::path>& paths, const fs::path& out);
Faults strip(const fs::path& assets, const std::vector<std::string>& names, const fs::path& out);
Faults scene(const fs::path& file, const fs::path& out);
Faults list_pictures(const fs::path& path);
Faults list_sounds(const fs::path& path);
Faults export_sound(const fs::path& assets, const std::string& name, const fs::path& out);

}  // namespace bake
