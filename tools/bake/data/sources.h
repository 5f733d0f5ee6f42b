#pragma once

#include <string>
#include <vector>

#include "fonts/font.h"
#include "pictures/studio.h"
#include "sounds/recipe.h"

namespace bake {

/// What one folder of assets asks for. The fonts count as a folder, "fonts".
struct FolderSource {
  std::string name;  ///< "rooms/kitchen"
  std::vector<Subject> subjects;
  std::vector<SoundSource> sounds;
  std::vector<FontSource> fonts;

  /// "folder_rooms_kitchen"
  std::string constant() const;
  /// With the halves of those that are cut.
  std::vector<std::string> picture_names() const;
};

/// Reads all assets, and throws with every file that is broken and every name that is bad or taken.
std::vector<FolderSource> read_folders(Library& library);

}  // namespace bake
