#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/graphics/batcher.h"
#include "engine/graphics/page_store.h"

namespace engine {

/// Holds a texture for each image that has lately been drawn, and spare targets. As no two images share a texture,
/// what one looks like never depends on what was drawn before it.
class TextureStore {
 public:
  TextureStore(const Library& library, Renderer& renderer, Threads threads);

  /// Frees the pages of all other folders; loads the missing ones if anybody is looking.
  void hold(std::span<const Folder> folders);
  void load_some() { pages_.load_some(); }
  /// Whether all that hold() asked for is ready: see PageStore.
  bool finish_loading() { return pages_.finish_loading(); }
  /// Frees what has piled up or was lost. Call it before drawing. In a frame copied from pixels kept from earlier
  /// ones, the pictures in them are still on the screen, so they grow no older.
  void tidy(bool copying_kept_pixels = false);

  /// The texels to draw an image from when one of its own covers `zoom` pixels. Filtering alone would skip
  /// texels below half size, and so shimmer. Nothing while the image's file has not come.
  std::optional<Patch> patch(const Image& image, Filter filter, double zoom);
  /// A target, with anything in it. It is lent again once nobody else holds it.
  std::shared_ptr<Texture> borrow_target(PixelSize size);

 private:
  /// The image's page and rectangle, its filter, and how often it is halved.
  using Variant = std::tuple<int, PixelRect, Filter, int>;

  struct Kept {
    std::shared_ptr<Texture> texture;
    int idle_frames = 0;
  };

  void free_longest_idle();

  Renderer& renderer_;
  PageStore pages_;
  int losses_ = 0;
  std::map<Variant, Kept> shown_;
  std::vector<Kept> spares_;
};

}  // namespace engine
