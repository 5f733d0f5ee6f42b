#include "engine/graphics/page_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/assets/library.h"

namespace engine {
namespace {

/// Decoding takes eight bytes a pixel, so only small pages are decoded side by side.
constexpr int most_pixels_at_once = 2048 * 2048;
/// On one thread, the curtain's frames are held up for about so long. A page always goes, however long it takes.
constexpr std::chrono::milliseconds decoding_per_frame{12};

PixelRect rect_of(const Image& image) { return {image.x, image.y, image.width, image.height}; }

void for_each_image(const Manifest& manifest, const auto& act) {
  for (const PictureData& picture : manifest.pictures)
    for (const Image& image : picture.images) act(image);
  for (const RigData& rig : manifest.rigs)
    for (const FigurePart& part : rig.parts) act(part.image);
  for (const FontData& font : manifest.fonts)
    for (const Glyph& glyph : font.glyphs) act(glyph.image);
}

}  // namespace

struct PageStore::Reading {
  std::size_t number = 0;
  std::string file;  ///< on one thread, empty until its file has come
  std::promise<Page> page;
};

PageStore::PageStore(const Library& library, const Renderer& renderer, Threads threads)
    : library_(library), renderer_(renderer), threads_(threads), pages_(library.manifest().pages.size()) {}

PageStore::~PageStore() = default;

void PageStore::hold(std::span<const Folder> folders) {
  std::vector<Reading> readings;
  for (std::size_t number = 0; number < pages_.size(); ++number) {
    if (std::ranges::find(folders, library_.manifest().pages[number].folder) == folders.end()) {
      pages_[number] = {};
    } else if (!pages_[number].valid() && renderer_.is_watched()) {
      // Its file is read now, as beside the game, unless it is still coming: then once it has come.
      Reading& reading = readings.emplace_back(Reading{.number = number, .file = file_if_here(number)});
      pages_[number] = reading.page.get_future().share();
    }
  }
  // A page that is no longer held is freed with its promise.
  std::erase_if(to_decode_, [&](const Reading& reading) { return !pages_[reading.number].valid(); });
  if (threads_ == Threads::one) {
    to_decode_.insert(to_decode_.end(), std::make_move_iterator(readings.begin()),
                      std::make_move_iterator(readings.end()));
    return;
  }
  if (readings.empty()) return;
  // The files are read at once and decoded while the game goes on, after what was asked for before, so that no
  // more is decoded at once.
  reading_ =
      std::async(std::launch::async, [this, readings = std::move(readings), before = std::move(reading_)]() mutable {
        // What came before is let go once it is done, or every reading would keep all those before it.
        if (before.valid()) std::exchange(before, {}).wait();
        decode_in_turn(std::move(readings));
      });
}

void PageStore::load_some() {
  const auto begun = std::chrono::steady_clock::now();
  bool decoded_one = false;
  for (std::size_t next = 0; next < to_decode_.size();) {
    if (decoded_one && std::chrono::steady_clock::now() - begun >= decoding_per_frame) return;
    if (decode_now(next)) {
      decoded_one = true;
    } else {
      ++next;
    }
  }
}

bool PageStore::finish_loading() {
  if (reading_.valid()) reading_.wait();
  return to_decode_.empty();
}

std::optional<Bitmap> PageStore::pixels_of(const Image& image) {
  const auto number = static_cast<std::size_t>(image.page);
  const auto waiting = std::ranges::find(to_decode_, number, &Reading::number);
  if (waiting != to_decode_.end() && !decode_now(static_cast<std::size_t>(waiting - to_decode_.begin())))
    return std::nullopt;
  std::shared_future<Page>& page = pages_[number];
  if (!page.valid()) {
    if (library_.arrival(library_.manifest().pages[number].file) == Arrival::coming) return std::nullopt;
    page = std::async(std::launch::deferred, &PageStore::decoded, this, number, file_of(number));
  }
  return page.get().at(rect_of(image)).unpacked();
}

bool PageStore::decode_now(std::size_t index) {
  Reading& reading = to_decode_[index];
  if (reading.file.empty()) {
    if (library_.arrival(library_.manifest().pages[reading.number].file) == Arrival::coming) return false;
    reading.file = file_of(reading.number);
  }
  Reading mine = std::move(reading);
  to_decode_.erase(to_decode_.begin() + static_cast<std::ptrdiff_t>(index));
  try {
    mine.page.set_value(decoded(mine.number, mine.file));
  } catch (...) {
    mine.page.set_exception(std::current_exception());
  }
  return true;
}

std::string PageStore::file_if_here(std::size_t number) const {
  if (library_.arrival(library_.manifest().pages[number].file) == Arrival::coming) return {};
  return file_of(number);
}

// The readings are its own: should a thread fail to start, those it leaves go with their promises, and a drawing
// that waits for one of them fails instead of waiting for ever.
void PageStore::decode_in_turn(std::vector<Reading> all) const {
  std::span<Reading> readings(all);
  while (!readings.empty()) {
    std::vector<std::future<void>> decodings;
    int pixels = 0;
    for (Reading& reading : readings) {
      const PageData& data = library_.manifest().pages[reading.number];
      pixels += data.width * data.height;
      if (pixels > most_pixels_at_once && !decodings.empty()) break;
      // Each page is ready as soon as it is decoded. One that is no longer held is freed with its promise.
      decodings.push_back(std::async(std::launch::async, [this, mine = std::move(reading)]() mutable {
        try {
          mine.page.set_value(decoded(mine.number, mine.file));
        } catch (...) {
          mine.page.set_exception(std::current_exception());
        }
      }));
    }
    for (const std::future<void>& decoding : decodings) decoding.wait();
    readings = readings.subspan(decodings.size());
  }
}

std::string PageStore::file_of(std::size_t number) const {
  const std::string& file = library_.manifest().pages[number].file;
  std::optional<std::string> bytes = library_.bytes(file);
  if (!bytes) throw std::runtime_error("the game's data is damaged: cannot read " + library_.path_of(file));
  return std::move(*bytes);
}

PageStore::Page PageStore::decoded(std::size_t number, std::string_view file) const {
  const PageData& data = library_.manifest().pages[number];
  Bitmap whole({});
  try {
    whole = renderer_.decode(file);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{} ({})", error.what(), data.file));
  }
  Page page;
  for_each_image(library_.manifest(), [&](const Image& image) {
    if (image.page == static_cast<int>(number)) page.try_emplace(rect_of(image), whole, rect_of(image));
  });
  return page;
}

}  // namespace engine
