#pragma once

#include <string>
#include <vector>

#include "data/sources.h"
#include "engine/assets/manifest.h"

namespace bake {

/// The pictures and fonts of one folder, as the game reads them.
struct BakedFolder {
  engine::Manifest manifest;       ///< Its page and rig numbers count within the folder.
  std::vector<std::string> pages;  ///< The files that `manifest.pages` name.
};

BakedFolder bake_folder(Library& library, const Cache& cache, const FolderSource& folder);

/// Adds a folder's manifest to the game's.
void append(engine::Manifest& whole, engine::Manifest part);

}  // namespace bake
