#pragma once

#include <future>
#include <map>
#include <span>
#include <string>
#include <string_view>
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
  ~PageStore();

  /// Frees the pages of all other folders. If anybody is looking, starts reading the missing ones, which goes on
  /// while the game does.
  void hold(std::span<const Folder> folders);
  /// Waits for all that hold() asked for.
  void finish_loading();
  /// Waits for the image's page, or loads it if need be.
  Bitmap pixels_of(const Image& image);

 private:
  using Page = std::map<PixelRect, PackedBitmap>;
  struct Reading;

  void decode_in_turn(std::vector<Reading> all) const;
  std::string file_of(std::size_t number) const;
  Page decoded(std::size_t number, std::string_view file) const;

  const Library& library_;
  const Renderer& renderer_;
  std::vector<std::shared_future<Page>> pages_;  ///< none for a page that is not held
  std::future<void> reading_;                    ///< last, so that it is waited for before the rest goes
};

}  // namespace engine
