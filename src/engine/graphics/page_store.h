#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/manifest.h"
#include "engine/graphics/bitmap.h"

namespace engine {

class Library;

/// Holds the atlas pages that are in use, cut into their images and packed: a room may show any dialog or item at
/// any time, but shows few of them at once.
class PageStore {
 public:
  PageStore(const Library& library, const Renderer& renderer);

  /// Frees the pages of all other folders; loads the missing ones if anybody is looking.
  void hold(std::span<const Folder> folders);
  /// Loads the image's page if need be.
  Bitmap pixels_of(const Image& image);

 private:
  using Page = std::map<PixelRect, PackedBitmap>;

  void load(std::span<const std::size_t> numbers);
  Page read(std::size_t number) const;

  const Library& library_;
  const Renderer& renderer_;
  std::vector<std::optional<Page>> pages_;
};

}  // namespace engine
