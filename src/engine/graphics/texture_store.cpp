/*
 * Keeps ready-made textures for drawn images and a pool of render targets. patch() looks an image
 * up by its rectangle, filter and number of halvings, and builds the texture on a miss. tidy()
 * ages what both hold, so it belongs between frames: it may free textures that earlier patches
 * point to.
 */
#include "engine/graphics/texture_store.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr double least_zoom = 0.55;
constexpr int most_halvings = 4;
constexpr int frames_to_keep_a_spare = 30;
/// Enough for the other frames of what is moving in a room.
constexpr int most_idle_texels = 1'500'000;

}  // namespace

TextureStore::TextureStore(const Library& library, Renderer& renderer, Threads threads)
    : renderer_(renderer), pages_(library, renderer, threads) {}

void TextureStore::hold(std::span<const Folder> folders) {
  // Loading needs the memory, and what is still shown is soon unpacked again.
  shown_.clear();
  // A count of 1 means that only the store holds the target; borrowed ones stay.
  std::erase_if(spares_, [](const Kept& spare) { return spare.texture.use_count() == 1; });
  pages_.hold(folders);
}

void TextureStore::tidy(bool copying_kept_pixels) {
  if (std::exchange(losses_, renderer_.losses()) != renderer_.losses()) {
    shown_.clear();
    spares_.clear();
  }
  // Comes before the ageing, so that images drawn in the last frame still stand at 0 and are
  // spared.
  free_longest_idle();
  if (!copying_kept_pixels)
    for (auto& [variant, kept] : shown_) ++kept.idle_frames;
  for (Kept& spare : spares_) spare.idle_frames = spare.texture.use_count() > 1 ? 0 : spare.idle_frames + 1;
  std::erase_if(spares_, [](const Kept& spare) { return spare.idle_frames > frames_to_keep_a_spare; });
}

void TextureStore::free_longest_idle() {
  std::map<int, int> texels_by_idleness;
  for (const auto& [variant, kept] : shown_)
    if (kept.idle_frames > 0)
      texels_by_idleness[kept.idle_frames] += kept.texture->size.width * kept.texture->size.height;

  int texels = 0;
  // Goes from the least idle upwards. With 900,000 texels at 1 frame, 500,000 at 2 and 200,000 at
  // 3, the sum passes the limit at 3, and all idle that long or longer go.
  for (const auto& [frames, more] : texels_by_idleness) {
    texels += more;
    if (texels <= most_idle_texels) continue;
    std::erase_if(shown_, [limit = frames](const auto& entry) { return entry.second.idle_frames >= limit; });
    return;
  }
}

std::optional<Patch> TextureStore::patch(const Image& image, Filter filter, double zoom) {
  int halvings = 0;
  // A zoom of 0.2 doubles to 0.4 and 0.8, so two halvings. The cap also ends the loop for a zoom
  // of 0.
  for (; zoom < least_zoom && halvings < most_halvings; zoom *= 2) ++halvings;

  const Variant variant{image.page, {image.x, image.y, image.width, image.height}, filter, halvings};
  auto found = shown_.find(variant);
  if (found == shown_.end()) {
    std::optional<Bitmap> pixels = pages_.pixels_of(image);
    if (!pixels) return std::nullopt;
    Bitmap bitmap = std::move(*pixels);
    for (int i = 0; i < halvings; ++i) bitmap = halved(bitmap);
    apply(filter, bitmap);
    found = shown_.emplace(variant, Kept{renderer_.make_texture(bitmap)}).first;
  }
  found->second.idle_frames = 0;
  const double share = 1.0 / (1 << halvings);
  // The store still owns the texture behind this bare pointer.
  return Patch{found->second.texture.get(), {0, 0, image.width * share, image.height * share}};
}

std::shared_ptr<Texture> TextureStore::borrow_target(PixelSize size) {
  for (Kept& spare : spares_) {
    // The size must match exactly, and the old pixels are left in place.
    if (spare.texture.use_count() == 1 && spare.texture->size == size) {
      spare.idle_frames = 0;
      return spare.texture;
    }
  }
  spares_.push_back({renderer_.make_target(size)});
  return spares_.back().texture;
}

}  // namespace engine
