/*
 * Answers questions about assets from the manifest, which is decoded once and then kept. The
 * public constructor that takes just a folder reads the manifest straight from disk, even when a
 * DataFiles source is given, so that one file has to be there from the start. Index owns the
 * decoded data, and its tables lead from a name's hash to the entry inside it. Requests for a
 * file's bytes or arrival go to the DataFiles source if there is one, and to the folder otherwise.
 */
#include "engine/assets/library.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/manifest.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

Manifest read_manifest(const std::string& data_folder) {
  const std::string path = utf8_of(file_path(data_folder) / manifest_file);
  const std::optional<std::string> bytes = file_bytes(path);
  if (!bytes) throw std::runtime_error(fmt::format("the game's data is missing: cannot open {}", path));
  return decode_manifest(*bytes);
}

/// Finds one kind of asset by its id; an unknown id gives an empty one.
template <class Data>
class Table {
 public:
  explicit Table(const std::vector<Data>& assets) {
    // Stores addresses into the vector, which therefore has to outlive the table and must not be
    // resized. If two names gave the same id, emplace would keep the first.
    for (const Data& asset : assets) by_id_.emplace(asset_id(asset.name), &asset);
  }

  const Data& operator[](std::uint32_t id) const {
    const auto found = by_id_.find(id);
    return found == by_id_.end() ? none_ : *found->second;
  }

 private:
  std::unordered_map<std::uint32_t, const Data*> by_id_;
  Data none_{};
};

}  // namespace

struct Library::Index {
  Index(Manifest content, std::string data_folder) : manifest(std::move(content)), folder(std::move(data_folder)) {
    // Sorted once here, so that later lookups can rely on glyphs being in ascending order of code.
    for (FontData& font : manifest.fonts) std::ranges::sort(font.glyphs, {}, &Glyph::code);
  }

  Manifest manifest;
  std::string folder;
  const DataFiles* arriving = nullptr;
  // The tables point into the manifest, so they must stay declared below it: members are
  // initialised in order of declaration.
  Table<PictureData> pictures{manifest.pictures};
  Table<SoundData> sounds{manifest.sounds};
  Table<FontData> fonts{manifest.fonts};
};

Library::Library(const std::string& data_folder, const DataFiles* arriving)
    : Library(read_manifest(data_folder), data_folder, arriving) {}
Library::Library(Manifest manifest, std::string data_folder, const DataFiles* arriving)
    : index_(std::make_unique<Index>(std::move(manifest), std::move(data_folder))) {
  index_->arriving = arriving;
}
Library::~Library() = default;

const Box& Library::box(Picture picture) const { return (*this)[picture].box; }
const Box& Library::hit_box(Picture picture) const { return (*this)[picture].hit; }
// An empty picture counts as one frame, so a frame number can be wrapped by this count without
// dividing by zero.
int Library::frames(Picture picture) const { return std::max(1, (*this)[picture].frames()); }
double Library::seconds(Sound sound) const { return (*this)[sound].seconds; }

const PictureData& Library::operator[](Picture picture) const { return index_->pictures[picture.id]; }
const SoundData& Library::operator[](Sound sound) const { return index_->sounds[sound.id]; }
const FontData& Library::operator[](Font font) const { return index_->fonts[font.id]; }
const Manifest& Library::manifest() const { return index_->manifest; }
std::string Library::path_of(std::string_view file) const { return fmt::format("{}/{}", index_->folder, file); }

std::optional<std::string> Library::bytes(std::string_view file) const {
  return index_->arriving ? index_->arriving->bytes(file) : file_bytes(path_of(file));
}

Arrival Library::arrival(std::string_view file) const {
  return index_->arriving ? index_->arriving->arrival(file) : Arrival::here;
}

Arrival Library::arrival(Folder folder) const {
  Arrival furthest = Arrival::here;
  if (!index_->arriving) return furthest;
  // Relies on the order of the enum, here < coming < lost: one lost file outweighs any number
  // still coming. The loops go on after a bad answer, because asking is also what brings a file
  // sooner.
  const auto consider = [&](const std::string& file) { furthest = std::max(furthest, arrival(file)); };
  for (const PageData& page : index_->manifest.pages)
    if (page.folder == folder) consider(page.file);
  for (const SoundData& sound : index_->manifest.sounds)
    if (sound.folder == folder) consider(sound.file);
  return furthest;
}

}  // namespace engine
