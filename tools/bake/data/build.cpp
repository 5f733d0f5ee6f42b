/*
 * Turns the asset folders into the game's data files and C++ headers. All folders and sounds are
 * baked in parallel, the results are gathered in memory as a map from relative path to content,
 * and `deliver` makes the output folders match that map. Since the data map is complete before its
 * delivery starts, a bad asset leaves the old data in place.
 */
#include "data/build.h"

#include <map>

#include "base/error.h"
#include "base/jobs.h"
#include "data/folder.h"
#include "data/header.h"
#include "sounds/mixing.h"

namespace bake {
namespace {

using Files = std::map<fs::path, std::string>;

struct FolderResult {
  BakedFolder pictures;
  std::vector<BakedSound> sounds;
};

// Both vectors get their full size before a job that writes into them is added. Each job fills an
// element of its own, so no lock is needed and the results keep the order of `folders`.
std::vector<FolderResult> bake_all(Library& library, const Cache& cache, const std::vector<FolderSource>& folders) {
  std::vector<FolderResult> results(folders.size());
  Jobs jobs;
  for (size_t f = 0; f < folders.size(); ++f) {
    // The index is captured by value, since the loop has moved on by the time a job may run.
    jobs.add([&, f] { results[f].pictures = bake_folder(library, cache, folders[f]); });
    results[f].sounds.resize(folders[f].sounds.size());
    for (size_t s = 0; s < folders[f].sounds.size(); ++s)
      jobs.add([&, f, s] { results[f].sounds[s] = bake_sound(cache, folders[f].sounds[s]); });
  }
  jobs.run_or_throw();
  return results;
}

Files data_files(const std::vector<FolderSource>& folders, std::vector<FolderResult> results) {
  Files files;
  engine::Manifest manifest;
  for (size_t f = 0; f < folders.size(); ++f) {
    const FolderSource& folder = folders[f];
    auto& [part, pages] = results[f].pictures;
    // `pages` runs parallel to `part.pages`, which holds the file names. This must happen before
    // `part` is moved into the whole manifest below.
    for (size_t p = 0; p < pages.size(); ++p) files[part.pages[p].file] = std::move(pages[p]);
    for (size_t s = 0; s < folder.sounds.size(); ++s) {
      const std::string& name = folder.sounds[s].name;
      const std::string file = fmt::format("sounds/{}.ogg", name);
      part.sounds.push_back({name, {engine::asset_id(folder.name)}, file, results[f].sounds[s].seconds});
      files[file] = std::move(results[f].sounds[s].ogg);
    }
    // The licence is named after the font file: "Sans.ttf" gives "licences/Sans.txt".
    for (const FontSource& font : folder.fonts)
      files["licences" / font.file.filename().replace_extension(".txt")] =
          within(font.where, [&] { return read_file(font.licence); });
    append(manifest, std::move(part));
  }
  files[engine::manifest_file] = engine::encode_manifest(manifest);
  return files;
}

/// Whatever else is in the `owned` sub-folders is removed; other files in `root` are not ours.
void deliver(const Files& files, const fs::path& root, std::initializer_list<const char*> owned) {
  // New content is written before anything stale is removed. Keys are relative to `root`, so the
  // files found on disk are made relative in the same way before they are looked up.
  for (const auto& [file, content] : files) update_file(root / file, content);
  for (const char* folder : owned) {
    if (!fs::exists(root / folder)) continue;
    for (const fs::path& file : files_below(root / folder))
      if (!files.contains(folder / file.lexically_relative(root / folder))) fs::remove(file);
  }
}

}  // namespace

void build(const fs::path& assets, const fs::path& data, const fs::path& headers, const Cache& cache) {
  Library library(assets);
  // Delivery deletes files it does not know, so neither output may be the asset folder. The weak
  // form of canonical also accepts an output that does not exist yet.
  for (const fs::path& output : {data, headers / "assets"})
    if (fs::weakly_canonical(output) == library.root()) throw Error("the output would replace the assets themselves");
  const std::vector<FolderSource> folders = read_folders(library);
  deliver(data_files(folders, bake_all(library, cache, folders)), data, {"pages", "sounds", "licences"});

  Files header_files;
  // A folder name may hold slashes: "forest/birds" gives "assets/forest/birds.h".
  for (const FolderSource& folder : folders) header_files["assets/" + folder.name + ".h"] = header_for(folder);
  deliver(header_files, headers, {"assets"});
}

}  // namespace bake
