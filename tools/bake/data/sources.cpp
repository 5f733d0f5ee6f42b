/*
 * Walks the asset folder, sorts each source file into the FolderSource of its directory, and
 * checks that the names can serve as constants in the generated headers. Faults from reading and
 * naming are collected and thrown together at the end, so one run reports them all. The folders
 * come out sorted by name.
 */
#include "data/sources.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "base/error.h"
#include "base/text.h"
#include "engine/assets/handles.h"

namespace bake {
namespace {

// Both the name check and `picture_names` use this, so the names of halves are checked like those
// written in the sources.
std::vector<std::string> names_of(const Traits& traits) {
  if (traits.halves) return {traits.name, traits.name + "_l", traits.name + "_r"};
  return {traits.name};
}

/// Makes sure that each name makes a constant, with an id of its own.
class Register {
 public:
  explicit Register(Faults& faults) : faults_(faults) {}

  void add(const FolderSource& folder) {
    // A folder's constant differs from its name, but the id is made from the name. Ids of folders,
    // pictures, sounds and fonts share one map, so a sound cannot have the name of a picture.
    add(folder.constant(), folder.name, "assets/" + folder.name);
    for (const Subject& subject : folder.subjects)
      for (const std::string& name : names_of(subject.traits)) add(name, name, subject.where);
    for (const SoundSource& sound : folder.sounds) add(sound.name, sound.name, sound.where);
    for (const FontSource& font : folder.fonts) add(font.name, font.name, font.where);
  }

 private:
  struct Holder {
    std::string name, where;
  };

  void add(const std::string& constant, const std::string& name, const std::string& where) {
    // "tree_oak" passes; "oak" has no prefix and "Tree_oak" starts with a capital, so both are
    // reported.
    static const std::regex well_formed(R"([a-z]+_\w+)");
    if (!std::regex_match(constant, well_formed))
      faults_.push_back(fmt::format("{}: \"{}\" is not a prefix and a name of letters, digits and _", where, constant));
    // emplace keeps the first holder of an id, so a later one is reported against it. An equal
    // name is a plain duplicate; a different name means that two names hash to the same id.
    const auto [first, added] = holders_.emplace(engine::asset_id(name), Holder{name, where});
    const Holder& holder = first->second;
    if (!added && holder.name == name)
      faults_.push_back(fmt::format("{}: the name {} is taken by {}", where, name, holder.where));
    else if (!added)
      faults_.push_back(
          fmt::format("{}: {} has the same id as {} ({}); rename one", where, name, holder.name, holder.where));
  }

  Faults& faults_;
  std::map<uint32_t, Holder> holders_;
};

void read_into(std::map<std::string, FolderSource>& folders, Library& library, const fs::path& file) {
  static const std::set<fs::path> source_extensions = {".svg", ".poses", ".toml", ".abc"};
  // Files of other kinds are passed over without a complaint.
  if (!source_extensions.contains(file.extension())) return;
  const std::string shown_as = library.name_of(file);
  // The two files that belong in the root are dealt with before the test that refuses sources
  // there.
  if (file == library.root() / "fonts.toml") {
    folders["fonts"].fonts = read_fonts(file, shown_as);
    return;
  }
  if (file == library.root() / "palette.svg") return;
  if (file.parent_path() == library.root()) throw Error("{}: pictures and sounds belong in a folder", shown_as);
  if (file.extension() == ".toml" && file.stem() != "sounds") throw Error("{}: expected sounds.toml", shown_as);

  // Named by its path below the root: "forest/birds/owls.svg" goes to "forest/birds". The first
  // file of a directory creates the entry.
  FolderSource& folder = folders[file.parent_path().lexically_relative(library.root()).generic_string()];
  std::ranges::move(read_subjects(library, file), std::back_inserter(folder.subjects));
  std::ranges::move(read_sounds(file, shown_as), std::back_inserter(folder.sounds));
}

}  // namespace

// "forest/birds-big" gives "folder_forest_birds_big".
std::string FolderSource::constant() const { return "folder_" + join(split(name, "/-"), "_"); }

std::vector<std::string> FolderSource::picture_names() const {
  std::vector<std::string> names;
  for (const Subject& subject : subjects) std::ranges::move(names_of(subject.traits), std::back_inserter(names));
  return names;
}

std::vector<FolderSource> read_folders(Library& library) {
  Faults faults;
  std::map<std::string, FolderSource> by_name;
  for (const fs::path& file : files_below(library.root())) {
    try {
      read_into(by_name, library, file);
    } catch (const Error& fault) {
      // Reading goes on with the next file, so that its faults are found too.
      faults.emplace_back(fault.what());
    }
  }

  std::vector<FolderSource> folders;
  Register names(faults);
  for (auto& [name, folder] : by_name) {
    // Entries are created without a name, so it is filled in from the key before the check needs
    // it.
    folder.name = name;
    names.add(folder);
    folders.push_back(std::move(folder));
  }
  if (!faults.empty()) throw Error("{}", join(faults, "\n"));
  return folders;
}

}  // namespace bake
