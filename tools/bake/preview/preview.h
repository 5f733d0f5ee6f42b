#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/files.h"

// The commands for looking at assets, straight from their source. Each does all that it can, and
// returns what went wrong with the rest.
namespace bake {

Faults gallery(const std::vector<fs::path>& paths, const fs::path& out);
Faults strip(const fs::path& assets, const std::vector<std::string>& names, const fs::path& out);
/// An SVG drawn whole, as a PNG of its own size or of `size` pixels square, or as one SVG that needs nothing else.
Faults scene(const fs::path& file, const fs::path& out, std::optional<int> size = {});
Faults list_pictures(const fs::path& path);
Faults list_sounds(const fs::path& path);
Faults export_sound(const fs::path& assets, const std::string& name, const fs::path& out);

}  // namespace bake
