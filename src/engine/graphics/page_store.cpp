#include "engine/graphics/page_store.h"

#include <algorithm>
#include <array>
#include <future>

#include "engine/assets/library.h"

namespace engine {
namespace {

/// Decoding takes eight bytes a pixel, so only small pages are decoded side by side.
constexpr int most_pixels_at_once = 2048 * 2048;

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

PageStore::PageStore(const Library& library, const Renderer& renderer)
    : library_(library), renderer_(renderer), pages_(library.manifest().pages.size()) {}

void PageStore::hold(std::span<const Folder> folders) {
  std::vector<std::size_t> missing;
  for (std::size_t number = 0; number < pages_.size(); ++number) {
    if (std::ranges::find(folders, library_.manifest().pages[number].folder) == folders.end())
      pages_[number].reset();
    else if (!pages_[number] && renderer_.is_watched())
      missing.push_back(number);
  }
  load(missing);
}

Bitmap PageStore::pixels_of(const Image& image) {
  std::optional<Page>& page = pages_[image.page];
  if (!page) load(std::array{static_cast<std::size_t>(image.page)});
  return page->at(rect_of(image)).unpacked();
}

void PageStore::load(std::span<const std::size_t> numbers) {
  while (!numbers.empty()) {
    std::vector<std::future<Page>> readings;
    int pixels = 0;
    for (const std::size_t number : numbers) {
      const PageData& data = library_.manifest().pages[number];
      pixels += data.width * data.height;
      if (pixels > most_pixels_at_once && !readings.empty()) break;
      readings.push_back(std::async(std::launch::async, &PageStore::read, this, number));
    }
    for (std::size_t i = 0; i < readings.size(); ++i) pages_[numbers[i]] = readings[i].get();
    numbers = numbers.subspan(readings.size());
  }
}

PageStore::Page PageStore::read(std::size_t number) const {
  const Bitmap whole = renderer_.decode(library_.path_of(library_.manifest().pages[number].file));
  Page page;
  for_each_image(library_.manifest(), [&](const Image& image) {
    if (image.page == static_cast<int>(number)) page.try_emplace(rect_of(image), whole, rect_of(image));
  });
  return page;
}

}  // namespace engine
