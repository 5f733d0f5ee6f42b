/*
 * Finds the assets folder and hands out its sheets and texts, reading them on demand and keeping
 * them for the life of the library. Sheets are cached by path and texts are loaded together at the
 * first search; one mutex guards both maps. That mutex is not recursive, so scope and rig call the
 * locking methods without holding it themselves. A search by text narrows down the files before
 * rig has any of them parsed.
 */
#include "pictures/library.h"

#include <algorithm>

#include "base/error.h"

namespace bake {

fs::path Library::root_for(const fs::path& path) {
  // The folders above the path are tried before those above the current directory, from the
  // innermost outwards. The walk ends before the root of the file system, which is not tested
  // itself.
  for (const fs::path& start : {fs::weakly_canonical(fs::absolute(path)), fs::current_path()})
    for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path())
      for (const fs::path& root : {folder, folder / "assets"})
        if (fs::exists(root / "palette.svg")) return root;
  throw Error("no assets folder (with a palette.svg) holds {}", path.string());
}

std::string Library::name_of(const fs::path& file) const {
  const std::string below = fs::weakly_canonical(file).lexically_relative(root_);
  return below.starts_with("..") ? file.string() : "assets/" + below;
}

const Sheet& Library::sheet(const fs::path& file) {
  const std::scoped_lock lock(guard_);
  // The normalized path lets different spellings share a sheet. If parsing throws, the slot stays
  // null and the next call tries again; once filled it is not replaced, so references to the sheet
  // last as long as the library.
  std::unique_ptr<Sheet>& slot = sheets_[fs::absolute(file).lexically_normal()];
  if (!slot) slot = std::make_unique<Sheet>(name_of(file), read_file(file));
  return *slot;
}

std::vector<const Sheet*> Library::scope(const Sheet& sheet) {
  std::vector<const Sheet*> sheets{&sheet};
  const auto add = [&](const Sheet& other) {
    if (std::ranges::find(sheets, &other) == sheets.end()) sheets.push_back(&other);
  };
  // Goes by index because add lengthens the vector during the loop. Sheets already listed are not
  // added again, so sheets that use each other still come to an end.
  for (size_t next = 0; next < sheets.size(); ++next)
    for (const std::string& used : sheets[next]->uses()) {
      if (!fs::exists(root_ / used))
        throw Error("{}: data-uses names {}, which is missing", sheets[next]->name(), used);
      add(this->sheet(root_ / used));
    }
  add(palette());
  return sheets;
}

std::vector<fs::path> Library::files_mentioning(std::string_view extension, std::string_view word) {
  const std::scoped_lock lock(guard_);
  // The texts are read once, so later changes on disk go unseen here.
  if (texts_.empty())
    for (const fs::path& file : files_below(root_)) texts_[file] = read_file(file);
  std::vector<fs::path> files;
  for (const auto& [file, text] : texts_)
    if (file.extension() == extension && text.find(word) != text.npos) files.push_back(file);
  return files;
}

Element Library::rig(const std::string& name) {
  Element found;
  for (const fs::path& file : files_mentioning(".svg", fmt::format("id=\"{}\"", name))) {
    const Sheet& candidate = sheet(file);
    const pugi::xml_node node = candidate.root().find_child_by_attribute("g", "id", name.c_str());
    // The text match is just a hint: the id may belong to something else or sit deeper than the
    // top level. A node that was not found has no attributes either, so it is skipped here too.
    if (!node.attribute("data-rig")) continue;
    if (found) throw Error("both {} and {} have a rig {}", found.sheet->name(), candidate.name(), name);
    found = {&candidate, node};
  }
  if (!found) throw Error("there is no rig {}", name);
  return found;
}

}  // namespace bake
