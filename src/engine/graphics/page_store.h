#pragma once

#include <future>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/manifest.h"
#include "engine/graphics/bitmap.h"
#include "engine/platform.h"

namespace engine {

class Library;

/// Holds the atlas pages that are in use, cut into their images and packed: a room may show any dialog or item at
/// any time, but shows few of them at once. With threads the pages are decoded beside the game; on one thread, a
/// piece a frame.
class PageStore {
 public:
  PageStore(const Library& library, const Renderer& renderer, Threads threads);
  ~PageStore();

  /// Frees the pages of all other folders. If anybody is looking, starts reading the missing ones, which goes on
  /// while the game does.
  void hold(std::span<const Folder> folders);
  /// On one thread, decodes a piece of what hold() asked for: a page, and more while a frame's share of time lasts.
  /// A page whose file has not come is left for a later frame. With threads, nothing.
  void load_some();
  /// Whether all that hold() asked for is ready. With threads it waits for it.
  bool finish_loading();
  /// Waits for the image's page, or loads it if need be; nothing while the page's file has not come.
  std::optional<Bitmap> pixels_of(const Image& image);

 private:
  using Page = std::map<PixelRect, PackedBitmap>;
  struct Reading;

  void decode_in_turn(std::vector<Reading> all) const;
  /// On one thread: decodes a held page now, unless its file is still coming.
  bool decode_now(std::size_t index);
  /// The bytes of a page's file; none while it is coming. Throws when it cannot be read.
  std::string file_if_here(std::size_t number) const;
  std::string file_of(std::size_t number) const;
  Page decoded(std::size_t number, std::string_view file) const;

  const Library& library_;
  const Renderer& renderer_;
  const Threads threads_;
  std::vector<std::shared_future<Page>> pages_;  ///< none for a page that is not held
  std::vector<Reading> to_decode_;               ///< on one thread: held pages not yet decoded, in the order held
  std::future<void> reading_;                    ///< last, so that it is waited for before the rest goes
};

}  // namespace engine
