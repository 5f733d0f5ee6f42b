#include "engine/graphics/texture_store.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/library.h"
#include "engine/numbers.h"

namespace engine {
namespace {

constexpr int sheet_side = 1024;
constexpr std::size_t most_sheets = 12;
constexpr int frames_to_keep_a_spare = 120;
constexpr double least_zoom = 0.55;

}  // namespace

TextureStore::TextureStore(const Library& library, Renderer& renderer, Batcher& batcher)
    : library_(library), renderer_(renderer), batcher_(batcher), pages_(library.manifest().pages.size()) {}

void TextureStore::hold(std::span<const Folder> folders) {
  std::vector<std::size_t> missing;
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const PageData& data = library_.manifest().pages[i];
    const bool loaded = std::ranges::any_of(pages_[i], [](const auto& texture) { return texture != nullptr; });
    if (std::ranges::find(folders, data.folder) == folders.end()) {
      if (loaded) forget_halved();
      pages_[i] = {};
    } else if (!loaded && renderer_.is_watched()) {
      missing.push_back(i);
      paths.push_back(library_.path_of(data.file));
    }
  }
  if (missing.empty()) return;
  auto textures = renderer_.load(paths, Filter::none);
  for (std::size_t i = 0; i < missing.size(); ++i) pages_[missing[i]].front() = std::move(textures[i]);
}

void TextureStore::tidy() {
  if (std::exchange(losses_, renderer_.losses()) != renderer_.losses()) {
    for (auto& variants : pages_) variants = {};
    spares_.clear();
    forget_halved();
  }
  if (sheets_.front().size() > most_sheets) forget_halved();
  for (Spare& spare : spares_) spare.idle_frames = spare.texture.use_count() > 1 ? 0 : spare.idle_frames + 1;
  std::erase_if(spares_, [](const Spare& spare) { return spare.idle_frames > frames_to_keep_a_spare; });
}

void TextureStore::forget_halved() {
  halved_.clear();
  for (auto& sheets : sheets_) sheets.clear();
}

const Texture& TextureStore::page(int number, Filter filter) {
  auto& texture = pages_[number][static_cast<std::size_t>(filter)];
  if (!texture) {
    const std::array path{library_.path_of(library_.manifest().pages[number].file)};
    texture = std::move(renderer_.load(path, filter).front());
  }
  return *texture;
}

Patch TextureStore::patch(const Image& image, Filter filter, double zoom) {
  int times = 0;
  for (; zoom < least_zoom && times < most_halvings; zoom *= 2) ++times;
  return halved(image, filter, times);
}

Patch TextureStore::halved(const Image& image, Filter filter, int times) {
  if (times == 0) {
    const Point corner{static_cast<double>(image.x), static_cast<double>(image.y)};
    return {&page(image.page, filter), Box{0, 0, 1.0 * image.width, 1.0 * image.height} + corner};
  }
  const std::tuple key{&image, filter, times};
  if (const auto found = halved_.find(key); found != halved_.end()) return found->second;

  const Patch source = halved(image, filter, times - 1);
  const Patch copy = make_room(source.texels.size() / 2, times);
  const Box& to = copy.texels;
  const Batcher::Target interrupted = batcher_.target();
  batcher_.set_target({copy.texture});
  // A slightly larger copy lies underneath, so that filtering at the edge meets the image's own colours.
  batcher_.patch(source, {to.left - 1, to.top - 1, std::ceil(to.right) + 1, std::ceil(to.bottom) + 1}, {},
                 {.blend = Blend::copy});
  batcher_.patch(source, to, {}, {.blend = Blend::copy});
  batcher_.set_target(interrupted);
  return halved_[key] = copy;
}

Patch TextureStore::make_room(Point size, int times) {
  const Point cell{std::ceil(size.x) + 2, std::ceil(size.y) + 2};
  const auto fits = [cell](const Sheet& sheet) {
    return sheet.free.x + cell.x <= sheet.texture->size.width && sheet.free.y + cell.y <= sheet.texture->size.height;
  };

  std::vector<Sheet>& sheets = sheets_[times - 1];
  if (!sheets.empty() && !fits(sheets.back())) sheets.back().free = {0, sheets.back().row_bottom};
  if (sheets.empty() || !fits(sheets.back())) {
    const int side = times == 1 ? sheet_side : sheet_side / 2;
    sheets.push_back({renderer_.make_target({std::max(side, rounded(cell.x)), std::max(side, rounded(cell.y))})});
  }

  Sheet& sheet = sheets.back();
  const Patch room{sheet.texture.get(), Box::between({}, size) + sheet.free + Point{1, 1}};
  sheet.row_bottom = std::max(sheet.row_bottom, sheet.free.y + cell.y);
  sheet.free.x += cell.x;
  return room;
}

std::shared_ptr<Texture> TextureStore::borrow_target(PixelSize size) {
  for (Spare& spare : spares_) {
    if (spare.texture.use_count() == 1 && spare.texture->size == size) {
      spare.idle_frames = 0;
      return spare.texture;
    }
  }
  spares_.push_back({renderer_.make_target(size)});
  return spares_.back().texture;
}

}  // namespace engine
