#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/files.h"
#include "pictures/sheet.h"

namespace bake {

/// An element together with the sheet it stands in.
struct Element {
  const Sheet* sheet = nullptr;
  pugi::xml_node node;

  explicit operator bool() const { return !node.empty(); }
};

/// The assets folder. A file is parsed when first asked for, so a broken one harms only what needs it.
/// Safe to use from several threads.
class Library {
 public:
  explicit Library(const fs::path& root) : root_(fs::canonical(root)) {}

  /// The assets folder that holds `path`, or the nearest one beside it or above it.
  static fs::path root_for(const fs::path& path);

  const fs::path& root() const { return root_; }
  /// How messages call a file: "assets/rooms/kitchen/toaster.svg".
  std::string name_of(const fs::path& file) const;

  const Sheet& sheet(const fs::path& file);
  const Sheet& palette() { return sheet(root_ / "palette.svg"); }
  /// Where a sheet's references are looked up, in order: itself, what it uses, what those use, the palette.
  std::vector<const Sheet*> scope(const Sheet& sheet);
  /// The files with that extension whose text holds `word`: the only ones worth parsing for it.
  std::vector<fs::path> files_mentioning(std::string_view extension, std::string_view word);
  Element rig(const std::string& name);

 private:
  fs::path root_;
  std::mutex guard_;
  std::map<fs::path, std::unique_ptr<Sheet>> sheets_;
  std::map<fs::path, std::string> texts_;
};

}  // namespace bake
